#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "support/ToolkitTestHelpers.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Counted : TPanel {
    Counted(TComponent *Owner, int *Deaths) : TPanel(Owner), deaths(Deaths) {}
    ~Counted() override { ++*deaths; }
    int *deaths;
};

TEST(Align, DockedChildrenAreLaidOutAtOnceInTheToolkitsOrder)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 400, 300);
    auto *frame = new TPanel(&form);
    frame->SetParent(&form);
    frame->SetBevelOuter(bvNone);
    frame->SetBounds(0, 0, 300, 200);
    auto *column = new TPanel(frame);
    column->SetParent(frame);
    column->SetWidth(116);
    column->SetAlign(alRight);
    // Made later and docked right too: it lands left of the column, since it starts further left.
    auto *splitter = new TPanel(frame);
    splitter->SetParent(frame);
    splitter->SetBounds(0, 0, 3, 10);
    splitter->SetAlign(alRight);
    auto *content = new TPanel(frame);
    content->SetParent(frame);
    content->SetAlign(alClient);
    auto *msg = new TPanel(content);
    msg->SetParent(content);
    msg->SetHeight(50);
    msg->SetAlign(alBottom);

    EXPECT_EQ(column->Left(), 300 - 116);
    EXPECT_EQ(column->Height(), 200);
    EXPECT_EQ(splitter->Left(), 300 - 116 - 3);
    EXPECT_EQ(content->Width(), 300 - 116 - 3);
    EXPECT_EQ(content->Height(), 200);
    // The bottom-docked panel sits inside the content panel's 1-pixel bevel.
    EXPECT_EQ(msg->Top(), 200 - 1 - 50);
    EXPECT_EQ(msg->Width(), content->Width() - 2);

    // Growing the frame re-docks everything before SetWidth returns.
    frame->SetWidth(500);
    EXPECT_EQ(column->Left(), 500 - 116);
    EXPECT_EQ(content->Width(), 500 - 116 - 3);
    // Hiding the column gives its room to the content at once.
    column->Hide();
    EXPECT_EQ(content->Width(), 500 - 3);
    EXPECT_FALSE(column->Visible());
}

TEST(Align, TopDockedControlsStackByPosition)
{
    TPanel host(nullptr);
    host.SetBevelOuter(bvNone);
    host.SetBounds(0, 0, 100, 100);
    auto *a = new TPanel(&host);
    a->SetParent(&host);
    a->SetHeight(10);
    a->SetAlign(alTop);
    auto *b = new TPanel(&host);
    b->SetParent(&host);
    b->SetBounds(0, 50, 10, 20);
    b->SetAlign(alTop);
    EXPECT_EQ(a->Top(), 0);
    EXPECT_EQ(b->Top(), 10);
    EXPECT_EQ(b->Width(), 100);
    a->SetHeight(30);
    EXPECT_EQ(b->Top(), 30);
}

TEST(Visibility, ChildKeepsItsOwnFlagsUnderAHiddenOrDisabledParent)
{
    TForm form(nullptr);
    auto *panel = new TPanel(&form);
    panel->SetParent(&form);
    auto *edit = new TEdit(&form);
    edit->SetParent(panel);
    panel->Hide();
    panel->SetEnabled(false);
    EXPECT_TRUE(edit->Visible());
    EXPECT_TRUE(edit->Enabled());
    EXPECT_FALSE(edit->Showing());
    EXPECT_FALSE(edit->CanFocus());
}

TEST(Ownership, OwnerAndParentNeverFreeTwice)
{
    int deaths = 0;
    {
        TForm form(nullptr);
        TComponent other(nullptr);
        auto *host = new Counted(&form, &deaths);
        host->SetParent(&form);
        // Owned elsewhere but shown in host: freeing host frees it, and other's list forgets it.
        auto *guest = new Counted(&other, &deaths);
        guest->SetParent(host);
        auto *owned = new Counted(host, &deaths);  // owned by host, not shown anywhere
        (void)owned;
        delete host;
        EXPECT_EQ(deaths, 3);
        EXPECT_EQ(other.ComponentCount(), 0);
        EXPECT_EQ(form.ControlCount(), 0);
        // Freeing a child first leaves its parent's list.
        auto *late = new Counted(&form, &deaths);
        late->SetParent(&form);
        delete late;
        EXPECT_EQ(form.ControlCount(), 0);
    }
    EXPECT_EQ(deaths, 4);
}

TEST(Ownership, NoEventRunsOnAControlBeingDestroyed)
{
    int changes = 0;
    auto *form = new TForm(nullptr);
    auto *edit = new TEdit(form);
    edit->SetParent(form);
    edit->OnChange = [&](TObject *) { ++changes; };
    edit->OnExit = [&](TObject *) { ++changes; };
    form->Show();
    edit->SetFocus();
    Application->ProcessMessages();
    changes = 0;
    delete form;
    EXPECT_EQ(changes, 0);
}

TEST(PostMessage, RunsAfterTheCurrentEventAndNeverOnAFreedControl)
{
    auto *form = new TForm(nullptr);
    std::vector<unsigned> got;
    form->OnMessage = [&](TMessage &m) { got.push_back(m.Msg); };
    PostMessage(form, 34002);
    EXPECT_TRUE(got.empty());  // not at once
    Application->ProcessMessages();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], 34002u);
    PostMessage(form, 34002);
    delete form;
    Application->ProcessMessages();  // the message went with the form
    EXPECT_EQ(got.size(), 1u);
}

TEST(PostMessage, NextControlMovesTheFocusAlongTheTabOrder)
{
    TForm form(nullptr);
    auto *a = new TEdit(&form);
    a->SetParent(&form);
    auto *b = new TEdit(&form);
    b->SetParent(&form);
    b->SetTop(30);
    form.Show();
    a->SetFocus();
    Application->ProcessMessages();
    ASSERT_TRUE(a->Focused());
    PostMessage(&form, WM_NEXTDLGCTL);
    EXPECT_TRUE(a->Focused());
    Application->ProcessMessages();
    EXPECT_TRUE(b->Focused());
}

TEST(Geometry, DefaultSizesAndFont)
{
    TForm form(nullptr);
    TEdit e(&form);
    TCheckBox c(&form);
    TBitBtn b(&form);
    EXPECT_EQ(e.Width(), 121);
    EXPECT_EQ(e.Height(), 21);
    EXPECT_EQ(c.Height(), 17);
    EXPECT_EQ(b.Width(), 75);
    EXPECT_EQ(b.Height(), 25);
    EXPECT_EQ(e.Font()->Size(), 8);
    EXPECT_EQ(e.Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(ColorToRGB(clRed), 0x0000FF);
    EXPECT_EQ(RGB(1, 2, 3), 0x030201);
}

// Where a text starts and ends in a laid-out document: the top of its line and its x range.
struct TextSpot {
    bool Found = false;
    qreal Top = 0, Left = 0, Right = 0;
};

// A text that ends its line or is followed by the padding: "Md5 Key" is not found in "Md5 Key Index".
TextSpot FindInLayout(QTextDocument &Doc, const QString &Text)
{
    TextSpot spot;
    QTextCursor c = Doc.find(Text, 0, QTextDocument::FindCaseSensitively);
    for (; !c.isNull(); c = Doc.find(Text, c, QTextDocument::FindCaseSensitively)) {
        const QString after = c.block().text().mid(c.selectionEnd() - c.block().position());
        if (after.isEmpty() || after.startsWith(QLatin1Char('\t')) || after.startsWith(QStringLiteral("  ")))
            break;
    }
    if (c.isNull())
        return spot;
    const QTextBlock block = c.block();
    const QRectF box = Doc.documentLayout()->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    const int start = c.selectionStart() - block.position(), end = c.selectionEnd() - block.position();
    const QTextLine line = layout->lineForTextPosition(start);
    spot.Found = line.isValid();
    spot.Top = box.top() + line.y();
    spot.Left = box.left() + line.cursorToX(start);
    spot.Right = box.left() + layout->lineForTextPosition(end).cursorToX(end);
    return spot;
}

TEST(Hint, LinesPaddedWithTabsShowEveryValueBesideItsCaption)
{
    // The row hint of a list: each caption padded with one tab per character it is shorter than
    // the longest, two blanks, the value. A caption's own blanks (the multicast filter table's
    // "Mode            ") and a value's are part of their texts, not a gap between them.
    using Rows = std::vector<std::pair<std::string, std::string>>;
    const std::vector<Rows> hints = {
        {{"Md5 Key Index", "7"}, {"Md5 Key", "secret-2"}, {"Md5 Authentication Key Status", "active"}, {"A<B", "x&y"}},
        {{"VLAN ID", "1"}, {"Mode            ", "forward-all-groups"}},
        {{"Port  List", "1-4"}, {"Name", "a  b"}, {"Trailing  ", "9"}, {"Longest caption", "c"}},
    };
    TForm form(nullptr);
    auto *list = new TPanel(&form);
    list->SetParent(&form);
    for (const Rows &rows : hints) {
        size_t longest = 0;
        for (const auto &r : rows)
            longest = std::max(longest, r.first.size());
        std::string hint;
        for (const auto &r : rows)
            hint += r.first + std::string(longest - r.first.size(), '\t') + "  " + r.second + "\n";
        SCOPED_TRACE(hint);
        list->SetHint(hint);
        list->SetShowHint(true);
        EXPECT_EQ(list->Hint(), hint);

        // The tip laid out as the tip window lays it out.
        const QString tip = list->Widget()->toolTip();
        QTextDocument doc;
        doc.setDefaultFont(QToolTip::font());
        if (Qt::mightBeRichText(tip))
            doc.setHtml(tip);
        else
            doc.setPlainText(tip);
        std::vector<qreal> valueLefts;
        for (const auto &r : rows) {
            SCOPED_TRACE(r.first);
            const TextSpot caption = FindInLayout(doc, QString::fromStdString(r.first));
            const TextSpot value = FindInLayout(doc, QString::fromStdString(r.second));
            ASSERT_TRUE(caption.Found);
            ASSERT_TRUE(value.Found);
            EXPECT_NEAR(value.Top, caption.Top, 3);  // on the caption's line
            EXPECT_GT(value.Left, caption.Right);
            EXPECT_LT(value.Right, 500) << "the value lies far off to the right, out of the tip";
            valueLefts.push_back(value.Left);
        }
        for (qreal left : valueLefts)
            EXPECT_NEAR(left, valueLefts.front(), 1) << "the values do not line up";
    }

    // A hint without tabs is shown as it stands.
    list->SetHint("Port 3");
    EXPECT_EQ(list->Widget()->toolTip(), QStringLiteral("Port 3"));
}

}  // namespace
