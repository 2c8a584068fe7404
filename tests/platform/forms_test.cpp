/*
 * Tests for form behaviour: the ShowModal loop ended by a modal result, by a button, or by Close,
 * and the order in which OnCloseQuery and OnClose run. Other tests cover deferred freeing through
 * caFree and Release, activation counts, client and frame geometry, placement on the screen, and a
 * form embedded in a panel. Timers fire inside the modal loop to act as the user. PumpUntil and
 * ProcessMessages let queued work run before each check.
 */
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"
#include "support/ToolkitTestHelpers.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(ShowModal, EndedByATimerThatSetsTheModalResult)
{
    TForm form(nullptr);
    TTimer t(&form);
    t.SetInterval(10);
    // The timer fires inside ShowModal's loop, and setting ModalResult ends the loop and hides the
    // form.
    t.OnTimer = [&](TObject *) { form.SetModalResult(mrOk); };
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_FALSE(form.Visible());
}

TEST(ShowModal, ButtonWithModalResultEndsTheLoop)
{
    TForm form(nullptr);
    auto *ok = new TButton(&form);
    ok->SetParent(&form);
    ok->SetModalResult(mrYes);
    int clicks = 0;
    ok->OnClick = [&](TObject *) { ++clicks; };
    TTimer t(&form);
    t.SetInterval(5);
    t.OnTimer = [&](TObject *) {
        // The timer is stopped first so the button is clicked only once; its mrYes becomes the
        // form's result after OnClick.
        t.SetEnabled(false);
        ok->Click();
    };
    EXPECT_EQ(form.ShowModal(), mrYes);
    EXPECT_EQ(clicks, 1);
}

TEST(ShowModal, CloseInsideAPumpingHandlerRunsTheCloseHandlersOnlyAfterIt)
{
    TForm form(nullptr);
    std::vector<std::string> order;
    form.OnCloseQuery = [&](TObject *, bool &) { order.push_back("query"); };
    form.OnClose = [&](TObject *, TCloseAction &) { order.push_back("close"); };
    TTimer work(&form), closer(&form);
    work.SetInterval(5);
    closer.SetInterval(1);
    closer.SetEnabled(false);
    // Close is called while the work handler is still pumping messages, so the close handlers must
    // wait until that handler returns.
    closer.OnTimer = [&](TObject *) {
        closer.SetEnabled(false);
        form.Close();  // the user's Close while a read pumps messages
        order.push_back("close clicked");
    };
    work.OnTimer = [&](TObject *) {
        work.SetEnabled(false);
        order.push_back("read starts");
        closer.SetEnabled(true);
        // PumpUntil waits at most 2000 ms for the closer to run (order then holds two entries).
        PumpUntil([&] { return order.size() >= 2; }, 2000);
        Application->ProcessMessages();
        order.push_back("read ends");
    };
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(order, (std::vector<std::string>{"read starts", "close clicked", "read ends", "query", "close"}));
}

TEST(ShowModal, CloseQueryCanRefuseAndActionNoneKeepsTheFormOpen)
{
    TForm form(nullptr);
    int queries = 0, closes = 0;
    // First Close: the query refuses. Second: the query accepts, but OnClose sets caNone, so the
    // form stays open. Third: caHide ends the loop. That gives 3 queries and 2 closes.
    form.OnCloseQuery = [&](TObject *, bool &can) { can = ++queries > 1; };
    form.OnClose = [&](TObject *, TCloseAction &a) { a = ++closes > 1 ? caHide : caNone; };
    TTimer t(&form);
    t.SetInterval(2);
    t.OnTimer = [&](TObject *) { form.Close(); };
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(queries, 3);
    EXPECT_EQ(closes, 2);
}

TEST(Release, FreeOnCloseIsDeferredAndIdempotent)
{
    bool destroyed = false;
    auto *form = new TForm(Application);
    form->OnDestroy = [&](TObject *) { destroyed = true; };
    form->OnClose = [](TObject *, TCloseAction &a) { a = caFree; };
    form->Show();
    form->Close();
    // The caFree from OnClose has already queued the free; Release adds nothing, and the form
    // lives until messages are processed.
    form->Release();  // a second request changes nothing
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(form->ReleasePending());
    Application->ProcessMessages();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(Application->FindComponent("nothing"), nullptr);
}

TEST(Release, ModalFormFreedOnCloseAfterTheLoop)
{
    bool destroyed = false;
    auto *form = new TForm(Application);
    form->OnDestroy = [&](TObject *) { destroyed = true; };
    form->OnClose = [](TObject *, TCloseAction &a) { a = caFree; };
    // The form owns the timer, so the timer is freed with the form.
    auto *t = new TTimer(form);  // goes with the form
    t->SetInterval(2);
    t->OnTimer = [&](TObject *) { form->Close(); };
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_FALSE(destroyed);
    Application->ProcessMessages();
    EXPECT_TRUE(destroyed);
}

TEST(Activate, FiresOncePerShowingWithoutAWindowManager)
{
    TForm form(nullptr);
    int activations = 0;
    form.OnActivate = [&](TObject *) { ++activations; };
    form.Show();
    ASSERT_TRUE(PumpUntil([&] { return activations > 0; }));
    // The extra round of messages proves that no second activation is pending.
    Application->ProcessMessages();
    EXPECT_EQ(activations, 1);
    form.Hide();
    form.Show();
    ASSERT_TRUE(PumpUntil([&] { return activations > 1; }));
    EXPECT_EQ(activations, 2);
}

TEST(Geometry, ClientSizeExcludesTheFrameAndPositionCentres)
{
    TForm main(nullptr);
    main.SetBounds(100, 100, 800, 600);
    TForm *savedMain = Application->MainForm();
    Application->SetMainForm(&main);
    TForm dlg(nullptr);
    dlg.SetClientWidth(300);
    dlg.SetClientHeight(200);
    EXPECT_EQ(dlg.ClientWidth(), 300);
    // Width is the client width plus the frame, so setting the client size grows the window by
    // FrameWidth.
    EXPECT_EQ(dlg.Width(), 300 + dlg.FrameWidth());
    dlg.SetPosition(poMainFormCenter);
    dlg.Show();
    // Centred on the main form's rectangle (100, 100, 800 x 600); for a width of 310 this gives
    // 100 + 245 = 345.
    EXPECT_EQ(dlg.Left(), 100 + (800 - dlg.Width()) / 2);
    EXPECT_EQ(dlg.Top(), 100 + (600 - dlg.Height()) / 2);
    dlg.Hide();
    // The previous main form is restored so later tests do not see a pointer to this stack form.
    Application->SetMainForm(savedMain);

    TForm borderless(nullptr);
    borderless.SetBorderStyle(bsNone);
    borderless.SetBounds(0, 0, 543, 252);
    EXPECT_EQ(borderless.ClientWidth(), 543);
}

TEST(Geometry, SingleAndDialogBordersCannotBeResizedOrMaximisedByTheUser)
{
    const struct {
        TFormBorderStyle Style;
        bool Fixed;
    } cases[] = {{bsSingle, true}, {bsDialog, true}, {bsSizeable, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Style);
        TForm form(nullptr);
        form.SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
        form.SetBorderStyle(c.Style);
        form.SetClientWidth(300);
        form.SetClientHeight(200);
        form.Show();
        QWidget *w = form.Widget();
        // Fixed styles pin the minimum size to the maximum size and drop the maximise button.
        EXPECT_EQ(w->minimumSize() == w->maximumSize(), c.Fixed);
        EXPECT_EQ((w->windowFlags() & Qt::WindowMaximizeButtonHint) != 0, !c.Fixed);
        // The program still sizes the window; the limits follow.
        form.SetClientWidth(420);
        EXPECT_EQ(w->width(), 420);
        if (c.Fixed) {
            EXPECT_EQ(w->maximumSize(), QSize(420, 200));
        }
        // A drag by the user (the window system resizing the window) cannot shrink a fixed one.
        w->resize(200, 100);
        PumpUntil([&] { return form.ClientWidth() != 420; }, 300);
        EXPECT_EQ(form.ClientWidth(), c.Fixed ? 420 : 200);
        EXPECT_EQ(form.ClientHeight(), c.Fixed ? 200 : 100);
        form.Hide();
    }
}

TEST(Geometry, ADialogCentredOverAWindowNearTheScreenTopKeepsItsTitleBarOnTheScreen)
{
    TForm main(nullptr);
    main.SetBounds(100, 20, 600, 200);
    TForm *savedMain = Application->MainForm();
    Application->SetMainForm(&main);
    const int height = Screen->Height() - 10;
    TForm dlg(nullptr);
    dlg.SetBorderStyle(bsDialog);
    dlg.SetBounds(0, 0, 400, height);
    dlg.SetPosition(poMainFormCenter);
    // Height is the screen height less 10, so the centred top 20 + (200 - height) / 2 is negative
    // and must be clamped to 0.
    ASSERT_LT(20 + (200 - height) / 2, 0);  // centred it would start above the screen
    dlg.Show();
    EXPECT_EQ(dlg.Top(), 0);
    EXPECT_EQ(dlg.Left(), 100 + (600 - 400) / 2);  // across it stays centred
    EXPECT_LE(dlg.Top() + dlg.Height(), Screen->Height());
    dlg.Hide();

    // Over a window at the bottom right it is pulled back up and left to stay whole on the screen.
    main.SetBounds(Screen->Width() - 200, Screen->Height() - 100, 400, 300);
    TForm low(nullptr);
    low.SetBounds(0, 0, 300, 200);
    low.SetPosition(poMainFormCenter);
    low.Show();
    EXPECT_EQ(low.Left() + low.Width(), Screen->Width());
    EXPECT_EQ(low.Top() + low.Height(), Screen->Height());
    low.Hide();
    Application->SetMainForm(savedMain);

    // A window larger than the screen shows its top-left corner, title bar included.
    TForm big(nullptr);
    big.SetBounds(0, 0, Screen->Width() + 100, Screen->Height() + 100);
    big.SetPosition(poScreenCenter);
    big.Show();
    // A form larger than the screen is placed at (0, 0) rather than centred at negative
    // coordinates.
    EXPECT_EQ(big.Left(), 0);
    EXPECT_EQ(big.Top(), 0);
    big.Hide();
}

TEST(Embedding, FormInsideAPanelFillsItAndFreesCleanly)
{
    TForm dlg(nullptr);
    auto *host = new TPanel(&dlg);
    host->SetParent(&dlg);
    host->SetBounds(0, 0, 300, 200);
    // With no bevel the panel leaves its whole 300 x 200 to the aligned form.
    host->SetBevelOuter(bvNone);
    auto *inner = new TForm(&dlg);
    inner->SetBorderStyle(bsNone);
    inner->SetParent(host);
    inner->SetAlign(alClient);
    inner->Show();
    EXPECT_EQ(inner->Width(), 300);
    EXPECT_EQ(inner->Height(), 200);
    // ParentForm walks up to the outer dialog, which owns and frees both the panel and the inner
    // form.
    EXPECT_EQ(inner->ParentForm(), &dlg);
}

} // namespace
