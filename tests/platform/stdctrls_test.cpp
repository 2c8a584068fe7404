/*
 * Tests the form controls over their Qt widgets. The controls are edit, combo box, check box,
 * radio group, memo and label. The tests cover which events fire on program writes and which only
 * on user acts, how typed keys pass through MaxLength and the OnKeyPress and OnChange handlers,
 * how focus moves with Tab, how radio buttons are laid out, and that each press through the window
 * system starts a new user act. Each control is owned by a stack form, which deletes it.
 */
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "support/ToolkitTestHelpers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Sends key-press events only, with no release, straight to the control's widget regardless of
// focus. Each byte is cast to unsigned char first, so bytes of 0x80 and above become Latin-1 code
// points instead of negative values.
void Type(TWinControl *C, const std::string &Text)
{
    for (char ch : Text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(static_cast<unsigned char>(ch))));
        QApplication::sendEvent(C->Widget(), &press);
    }
}

TEST(Edit, OnChangeFiresOnProgramWritesAndTextIsEightBitClean)
{
    TForm form(nullptr);
    auto *e = new TEdit(&form);
    e->SetParent(&form);
    std::vector<std::string> seen;
    e->OnChange = [&](TObject *s) { seen.push_back(static_cast<TEdit *>(s)->Text()); };
    // Each SetText with new text calls OnChange once, so the three calls give two entries.
    e->SetText("(NULL)");
    e->SetText("(NULL)");  // the same text again is no change
    // The literal is split because "\xFF" "b" written together would read as the single escape
    // \xFFb. Bytes 0xE9 and 0xFF are not valid UTF-8, yet Text must return them unchanged.
    const std::string binary("a\xE9\xFF" "b", 4);
    e->SetText(binary);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "(NULL)");
    EXPECT_EQ(e->Text(), binary);
}

TEST(Edit, MaxLengthLimitsTypingOnlyAndHandlersMayRewriteTheText)
{
    TForm form(nullptr);
    auto *e = new TEdit(&form);
    e->SetParent(&form);
    // MaxLength limits typing only: "12345" leaves "123", while SetText below may write more.
    e->SetMaxLength(3);
    form.Show();
    e->SetFocus();
    Type(e, "12345");
    EXPECT_EQ(e->Text(), "123");
    e->SetText("longer than three");
    EXPECT_EQ(e->Text(), "longer than three");
    // A change handler that removes a refused character, as the edit constraints do.
    e->SetMaxLength(0);
    e->SetText("");
    // The handler calls SetText from inside OnChange. Typing "1a2" gives "1", then "1a", which the
    // handler cuts back to "1", then "12". The nested OnChange sees "1" and does nothing.
    e->OnChange = [e](TObject *) {
        std::string t = e->Text();
        const auto bad = t.find_first_not_of("0123456789");
        if (bad != std::string::npos)
            e->SetText(t.erase(bad, 1));
    };
    Type(e, "1a2");
    EXPECT_EQ(e->Text(), "12");
}

TEST(Edit, KeyPressHookRefusesAKeyWithTheDefaultBeep)
{
    CountedBeeps beeps;
    TForm form(nullptr);
    auto *e = new TEdit(&form);
    e->SetParent(&form);
    // Setting the key to 0 drops it and sounds one beep, which CountedBeeps records in place of
    // the real one.
    e->OnKeyPress = [](TObject *, char &k) {
        if (k == 'x')
            k = 0;
    };
    form.Show();
    e->SetFocus();
    Type(e, "axb");
    EXPECT_EQ(e->Text(), "ab");
    EXPECT_EQ(beeps.Beeps.size(), 1u);
}

TEST(Edit, OnExitWhenTheFocusMovesOn)
{
    TForm form(nullptr);
    auto *a = new TEdit(&form);
    a->SetParent(&form);
    auto *b = new TEdit(&form);
    b->SetParent(&form);
    int exits = 0;
    a->OnExit = [&](TObject *) { ++exits; };
    form.Show();
    a->SetFocus();
    // The loop runs after each SetFocus, so the focus change is handled before the next step.
    Application->ProcessMessages();
    b->SetFocus();
    Application->ProcessMessages();
    EXPECT_EQ(exits, 1);
}

// Keys as the window system delivers them to the focused widget: Tab and Shift+Tab move the
// focus before an edit's key-press handler sees them (a digits-only edit would refuse them),
// and Return, Enter and Space press the focused button.
TEST(Keyboard, TabMovesTheFocusAndReturnPressesTheFocusedButton)
{
    CountedBeeps beeps;
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto *digits = new TEdit(&form);
    digits->SetParent(&form);
    auto *other = new TEdit(&form);
    other->SetParent(&form);
    other->SetTop(30);
    auto *button = new TButton(&form);
    button->SetParent(&form);
    button->SetTop(60);
    std::string keysSeen;
    digits->OnKeyPress = [&](TObject *, char &k) {
        keysSeen += k;
        if (k < '0' || k > '9')
            k = 0;
    };
    int clicks = 0;
    button->OnClick = [&](TObject *) { ++clicks; };
    form.Show();
    // The window must be active, because keyClick goes to QApplication::focusWidget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()->window()));

    struct Case {
        TWinControl *From;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        TWinControl *FocusAfter;
        int Clicks;
    };
    const Case cases[] = {
        {digits, Qt::Key_Tab, Qt::NoModifier, other, 0},
        {other, Qt::Key_Backtab, Qt::ShiftModifier, digits, 0},
        {other, Qt::Key_Tab, Qt::NoModifier, button, 0},
        {button, Qt::Key_Return, Qt::NoModifier, button, 1},
        {button, Qt::Key_Enter, Qt::KeypadModifier, button, 1},
        {button, Qt::Key_Space, Qt::NoModifier, button, 1},
    };
    for (const Case &c : cases) {
        c.From->SetFocus();
        // This waits until the SetFocus has taken effect in Qt before sending the key.
        ASSERT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == c.From->Widget(); }));
        // The count is reset for each case, so each press is counted alone.
        clicks = 0;
        QTest::keyClick(QApplication::focusWidget(), c.Key, c.Modifiers);
        EXPECT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == c.FocusAfter->Widget(); }, 2000))
            << "key " << c.Key;
        EXPECT_EQ(clicks, c.Clicks) << "key " << c.Key;
    }
    // An empty string proves that Tab and Backtab never reached OnKeyPress, which would have
    // refused them and beeped.
    EXPECT_EQ(keysSeen, "");
    EXPECT_TRUE(beeps.Beeps.empty());
    // A digit still reaches the handler.
    digits->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == digits->Widget(); }));
    // Unlike Type, keyClick sends a press and a release through the focused widget.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    EXPECT_EQ(keysSeen, "7");
    EXPECT_EQ(digits->Text(), "7");
}

TEST(ComboBox, ItemsAndOnChangeOnlyOnUserChange)
{
    TForm form(nullptr);
    auto *c = new TComboBox(&form);
    c->SetParent(&form);
    // A drop-down list takes only its own entries as text.
    c->SetStyle(csDropDownList);
    int changes = 0;
    c->OnChange = [&](TObject *) { ++changes; };
    c->Items()->Add("enabled");
    c->Items()->Add("disabled");
    // Inserting at 0 shifts the others, so "disabled" moves to index 2.
    c->Items()->Insert(0, "other");
    EXPECT_EQ(c->ItemIndex(), -1);
    // IndexOf ignores case.
    EXPECT_EQ(c->Items()->IndexOf("DISABLED"), 2);
    c->SetItemIndex(1);
    EXPECT_EQ(c->Text(), "enabled");
    c->SetText("disabled");
    EXPECT_EQ(c->ItemIndex(), 2);
    // Text that matches no entry clears both the selection and the text.
    c->SetText("no such entry");
    EXPECT_EQ(c->ItemIndex(), -1);
    EXPECT_EQ(c->Text(), "");
    // No program change (SetItemIndex, SetText or item edits) fires OnChange; only UserSelect
    // does.
    EXPECT_EQ(changes, 0);
    c->UserSelect(1);
    EXPECT_EQ(changes, 1);
    // Deleting an entry before the selected one moves the index from 1 to 0, so "enabled" stays
    // selected.
    c->Items()->Delete(0);
    EXPECT_EQ(c->ItemIndex(), 0);
    EXPECT_EQ(c->Text(), "enabled");
    c->Items()->Delete(0);  // the selected entry goes: nothing is selected
    EXPECT_EQ(c->ItemIndex(), -1);
    EXPECT_EQ(changes, 1);
}

TEST(CheckBox, OnClickOnEveryChangeOfChecked)
{
    TForm form(nullptr);
    auto *c = new TCheckBox(&form);
    c->SetParent(&form);
    std::vector<bool> seen;
    c->OnClick = [&](TObject *) { seen.push_back(c->Checked()); };
    // OnClick fires on each change of Checked, and Click toggles from false to true. That gives
    // true, false, true.
    c->SetChecked(true);
    c->SetChecked(true);  // no change, no click
    c->SetChecked(false);
    c->Click();           // as the user clicks
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST(RadioGroup, ItemIndexFromCodeAndUserPick)
{
    TForm form(nullptr);
    auto *g = new TRadioGroup(&form);
    g->SetParent(&form);
    g->Items()->Add("enabled");
    g->Items()->Add("disabled");
    int clicks = 0;
    g->OnClick = [&](TObject *) { ++clicks; };
    EXPECT_EQ(g->ItemIndex(), -1);
    // A program write of ItemIndex does not fire OnClick.
    g->SetItemIndex(1);
    EXPECT_EQ(clicks, 0);
    g->UserSelect(0);
    EXPECT_EQ(g->ItemIndex(), 0);
    EXPECT_EQ(clicks, 1);
    // Clearing the items resets the selection to -1.
    g->Items()->Clear();
    EXPECT_EQ(g->ItemIndex(), -1);
}

TEST(RadioGroup, ButtonsLieInsideTheFrameBelowTheCaptionLine)
{
    const struct {
        const char *Caption;
        int Items, Columns, Width, Height;
    } cases[] = {{"State", 2, 1, 150, 60}, {"Mode", 3, 1, 185, 105}, {"Weekdays", 4, 2, 240, 70}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Caption);
        TForm form(nullptr);
        auto *g = new TRadioGroup(&form);
        g->SetParent(&form);
        g->SetBounds(8, 8, c.Width, c.Height);
        g->SetCaption(c.Caption);
        g->SetColumns(c.Columns);
        for (int i = 0; i < c.Items; ++i)
            g->Items()->Add("item " + std::to_string(i + 1));
        form.Show();
        // contentsRect excludes the frame and the caption line, so every button must lie inside it
        // and no two may overlap.
        const QRect inside = g->Widget()->contentsRect();
        const QList<QRadioButton *> buttons = g->Widget()->findChildren<QRadioButton *>();
        ASSERT_EQ(buttons.size(), c.Items);
        for (int i = 0; i < buttons.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(inside.contains(buttons[i]->geometry()))
                << "button (" << buttons[i]->x() << "," << buttons[i]->y() << " " << buttons[i]->width() << "x"
                << buttons[i]->height() << ") inside (" << inside.x() << "," << inside.y() << " " << inside.width()
                << "x" << inside.height() << ")";
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(buttons[i]->geometry().intersects(buttons[j]->geometry()));
        }
        form.Hide();
    }
}

TEST(Memo, LinesAddAppendsAndReadOnlyHolds)
{
    TForm form(nullptr);
    auto *m = new TMemo(&form);
    m->SetParent(&form);
    // ReadOnly blocks only the user; Lines()->Add still appends.
    m->SetReadOnly(true);
    m->Lines()->Add("Get: (VtSNMP++) Ok!. Receive at 10:00:00 AM.");
    m->Lines()->Add("second");
    EXPECT_EQ(m->Lines()->Count(), 2);
    EXPECT_EQ(m->Lines()->Get(1), "second");
    EXPECT_TRUE(m->ReadOnly());
    m->Clear();
    EXPECT_EQ(m->Lines()->Count(), 0);
}

TEST(Label, AutoSizeFollowsTheCaption)
{
    TForm form(nullptr);
    auto *l = new TLabel(&form);
    l->SetParent(&form);
    // With AutoSize on by default, the width follows the caption, so a longer caption is wider.
    l->SetCaption("Samples");
    const int w = l->Width();
    EXPECT_GT(w, 0);
    l->SetCaption("Samples and more");
    EXPECT_GT(l->Width(), w);
    // Once AutoSize is off, the width set here stays even when the caption shrinks.
    l->SetAutoSize(false);
    l->SetWidth(96);
    l->SetCaption("x");
    EXPECT_EQ(l->Width(), 96);
}

} // namespace

namespace {

// Every way a user presses a control through the window system is an act of its own: the
// control's handler runs in a new act, whatever key or button made it, and a message the
// handler posts runs later in that same act.
TEST(UserAct, EveryPressOfAControlByKeyOrMouseIsANewAct)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto *button = new TButton(&form);
    button->SetParent(&form);
    auto *check = new TCheckBox(&form);
    check->SetParent(&form);
    check->SetCaption("Enabled");
    check->SetTop(40);
    auto *radio = new TRadioButton(&form);
    radio->SetParent(&form);
    radio->SetCaption("On");
    radio->SetTop(80);
    std::vector<uint64_t> acts;
    // Each handler records the act that was current while it ran.
    const auto record = [&](TObject *) { acts.push_back(CurrentUserAct()); };
    button->OnClick = record;
    check->OnClick = record;
    radio->OnClick = record;
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()->window()));

    struct Case {
        const char *Name;
        TWinControl *Control;
        std::function<void(QWidget *)> Press;
    };
    // Given a key, this returns a press function that clicks that key on the widget.
    const auto key = [](Qt::Key k) { return [k](QWidget *w) { QTest::keyClick(w, k); }; };
    const Case cases[] = {
        {"Space on a button", button, key(Qt::Key_Space)},
        {"Return on a button", button, key(Qt::Key_Return)},
        {"a click on a button", button, [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }},
        {"Space on a check box", check, key(Qt::Key_Space)},
        {"a click on a check box", check, [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }},
        {"Space on a radio button", radio, key(Qt::Key_Space)},
    };
    // The starting value is taken before any press, so the first press must already exceed it.
    uint64_t last = CurrentUserAct();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // The radio button is unchecked first, so Space checks it and that change fires OnClick.
        if (c.Control == radio)
            radio->SetChecked(false);
        c.Control->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == c.Control->Widget(); }));
        acts.clear();
        c.Press(c.Control->Widget());
        // This pumps messages for up to 2000 ms until the handler has run.
        ASSERT_TRUE(PumpUntil([&] { return !acts.empty(); }, 2000));
        EXPECT_NE(acts.back(), 0u);
        // Each act is nonzero and strictly greater than the one before.
        EXPECT_GT(acts.back(), last);
        last = acts.back();
    }

    // A message posted by a handler comes later, as part of the act that posted it.
    uint64_t posted = 0, postedIn = 0;
    form.OnMessage = [&](TMessage &M) {
        if (M.Msg == 0x8123)
            postedIn = CurrentUserAct();
    };
    button->OnClick = [&](TObject *) {
        posted = CurrentUserAct();
        // PostMessage queues the message and returns, so OnMessage runs only after this handler
        // ends. postedIn equal to posted shows that the same act is still current then.
        PostMessage(&form, 0x8123);
    };
    button->SetFocus();
    QTest::keyClick(button->Widget(), Qt::Key_Space);
    ASSERT_TRUE(PumpUntil([&] { return postedIn != 0; }, 2000));
    EXPECT_NE(posted, 0u);
    EXPECT_EQ(postedIn, posted);
}

}  // namespace
