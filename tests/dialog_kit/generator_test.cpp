// The generated panels without a device: the button column, the frame and its sizing, the
// editor rows and their buttons, the table-list panel and the configuration dialog's rules.
#include "dialog_kit/GUIConfigForm.h"
#include "dialog_kit/GUIGenerator.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/KitTables.h"
#include "support/KitTestSupport.h"

#include <QFontMetrics>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kit_test::ScriptedBoxes;
using kit_test::TempCwd;

// A 1 x 1 pixel 24-bit BMP.
const std::string kBmp = [] {
    const unsigned char bytes[] = {0x42, 0x4d, 0x3a, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 0x28, 0, 0, 0, 1, 0, 0, 0,
                                   1,    0,    0,    0, 1, 0, 0x18, 0, 0, 0, 0,    0, 4, 0, 0, 0, 0x13, 0x0b, 0, 0,
                                   0x13, 0x0b, 0,    0, 0, 0, 0,    0, 0, 0, 0,    0, 0, 0, 0xff, 0};
    return std::string(reinterpret_cast<const char *>(bytes), sizeof bytes);
}();

std::vector<std::string> VisibleColumn(const TCtrlBtnPanel &p)
{
    std::vector<std::string> shown;
    for (TControl *c : p.ControlList)
        if (c->Visible())
            shown.push_back(c == p.stCounter ? "counter" : c->Caption());
    return shown;
}

// Creates a binder on Form whose request list is built from Table; Kind and Keys go straight into
// VtSNMPVarList (the list-view tests pass MVT_FMV and 1). The caller owns the returned object, and
// most tests hold it in a unique_ptr.
VtSNMPRequest2Edits *NewBinder(TWinControl *Form, const VtSNMPVarDesc *Table, uint8_t Kind = SVT_SV, int Keys = 0)
{
    auto *b = new VtSNMPRequest2Edits(Form);
    b->Request->VarList = VtSNMPVarList(Table, Kind, Keys);
    return b;
}

// Each test gets its own TempCwd and a parentless Host form to build panels on. Cwd is declared
// first, so it is built before Host and destroyed after it.
class Generator : public ::testing::Test {
protected:
    TempCwd Cwd;
    TForm Host{nullptr};
};

// The column is 116 wide because each control sits at Left 10 with Width 96, leaving 10 on either
// side. Add and Delete are in ControlList but hidden, so the visible list skips them.
TEST_F(Generator, ButtonColumnStacksVisibleButtonsFiveApart)
{
    TCtrlBtnPanel column(&Host);
    EXPECT_EQ(column.Width(), 116);
    EXPECT_EQ(column.Align(), alRight);
    EXPECT_EQ(VisibleColumn(column), (std::vector<std::string>{"counter", "Samples", "Refresh", "Edit", "Set Checked",
                                                               "Check All", "Clear Checks", "Close"}));
    // y starts at the 10-pixel top margin and advances by each visible control's height plus the
    // 5-pixel gap.
    int y = 10;
    for (TControl *c : column.ControlList) {
        EXPECT_EQ(c->Left(), 10);
        EXPECT_EQ(c->Width(), 96);
        EXPECT_EQ(c->Top(), y);  // hidden ones stand at the current y and take no room
        if (c->Visible())
            y += c->Height() + 5;
    }
    EXPECT_EQ(column.stCounter->Caption(), "0");
    EXPECT_EQ(column.stCounter->BorderStyle(), sbsSunken);
}

// Sets a four-digit count and checks that its text fits inside the frame both across and down, at
// the column's usual 96 width.
TEST_F(Generator, CounterDigitsFitInsideTheirSunkenBox)
{
    TCtrlBtnPanel column(&Host);
    column.stCounter->SetCaption("1024");
    QWidget *box = column.stCounter->Widget();
    const QFontMetrics fm(box->font());
    const QRect inside = box->contentsRect();  // within the sunken frame
    EXPECT_GE(inside.height(), fm.height());
    EXPECT_GE(inside.width(), fm.horizontalAdvance(QStringLiteral("1024")));
    EXPECT_EQ(column.stCounter->Width(), 96);
    // The Samples label follows the counter with the same 5-pixel gap as the buttons.
    EXPECT_EQ(column.lbSamples->Top(), column.stCounter->Top() + column.stCounter->Height() + 5);
}

// Each case writes image files into a fresh working directory before the column is built, then
// reads the eight button captions in column order.
TEST_F(Generator, ButtonImagesReplaceCaptions)
{
    struct Case {
        const char *Name;
        std::vector<std::pair<const char *, std::string>> Files;
        std::vector<std::string> Captions;  // Refresh, Edit, Set Checked, ..., Close
    };
    // In "broken Set", a bad Set.bmp empties the second caption, and Close keeps its caption even
    // though Close.bmp is a valid image.
    const std::vector<Case> cases = {
        {"no images", {}, {"Refresh", "Edit", "Set Checked", "Add", "Delete", "Check All", "Clear Checks", "Close"}},
        {"only Close", {{"Close.bmp", kBmp}},
         {"Refresh", "Edit", "Set Checked", "Add", "Delete", "Check All", "Clear Checks", ""}},
        // A broken image stops the rest silently; its own button keeps no caption.
        {"broken Set", {{"Set.bmp", "not a picture"}, {"Close.bmp", kBmp}},
         {"Refresh", "", "Set Checked", "Add", "Delete", "Check All", "Clear Checks", "Close"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // A nested TempCwd per case keeps one case's image files out of the next.
        TempCwd cwd;
        for (const auto &f : c.Files)
            cwd.WriteFile(f.first, f.second);
        TCtrlBtnPanel column(&Host);
        std::vector<std::string> captions;
        for (TBitBtn *b : {column.btnRefresh, column.btnEdit, column.btnSetChecked, column.btnAdd, column.btnDelete,
                           column.btnCheckAll, column.btnClearChecks, column.btnClose})
            captions.push_back(b->Caption());
        EXPECT_EQ(captions, c.Captions);
        // A glyph is loaded exactly when Close lost its caption. In "only Close" the caption is
        // "", so the expected Empty() is false.
        EXPECT_EQ(column.btnClose->Glyph()->Empty(), c.Captions.back() != "");
    }
}

// The content size makes the frame 900 x 700: 778 + 116 (button column) + 3 + 3 across, and 650 +
// 50 (message panel) down. FitForm then clamps the form's client area to 800 x 550.
TEST_F(Generator, FitFormCapsTheClientAreaAt800By550)
{
    TSNMPPanel frame(&Host, nullptr, nullptr);
    TPanel content(nullptr);
    content.SetBounds(0, 0, 900 - 116 - 3 - 3, 700 - 50);
    frame.SetContent(&content);
    EXPECT_EQ(frame.Width(), 900);
    EXPECT_EQ(frame.Height(), 700);
    frame.FitForm(&Host);
    EXPECT_EQ(Host.ClientWidth(), 800);
    EXPECT_EQ(Host.ClientHeight(), 550);
    EXPECT_EQ(frame.Align(), alClient);
    EXPECT_EQ(frame.Form, &Host);
    // Detaches the stack-allocated content from the frame before both leave scope.
    content.SetParent(nullptr);
}

// Content only 10 high would be shorter than the button column, so the frame takes the column's
// StackHeight and Close still fits inside it.
TEST_F(Generator, LowContentTakesTheButtonColumnHeight)
{
    TSNMPPanel frame(&Host, nullptr, nullptr);
    TPanel content(nullptr);
    content.SetBounds(0, 0, 100, 10);
    frame.SetContent(&content);
    const TControl *close = frame.BtnPanel->btnClose;
    EXPECT_GE(frame.Height(), close->Top() + close->Height());
    EXPECT_EQ(frame.Height(), frame.BtnPanel->StackHeight());
    content.SetParent(nullptr);
}

// The first frame gets nullptr for the message panel and builds its own, 50 high. The second frame
// is handed that panel and keeps no MsgPanel of its own. Both binders' results land in the one
// memo in call order, each line carrying its list's Name.
TEST_F(Generator, FramesSharingAMessagePanelWriteToOneMemo)
{
    std::unique_ptr<VtSNMPRequest2Edits> a(NewBinder(&Host, kit_test::OneWritable));
    std::unique_ptr<VtSNMPRequest2Edits> b(NewBinder(&Host, kit_test::ReadOnlyGroup));
    a->Request->VarList.Name = "first";
    b->Request->VarList.Name = "second";
    auto &own = *new TSNMPPanel(&Host, nullptr, a.get());
    auto &shared = *new TSNMPPanel(&Host, own.MsgPanel, b.get());
    EXPECT_EQ(shared.MsgPanel, nullptr);
    EXPECT_EQ(own.MsgPanel->Height(), 50);
    a->ShowResult("(VtSNMP++) Ok!");
    b->ShowResult("(VtSNMP++) Ok!");
    const TStrings *lines = own.MsgPanel->Memo->Lines();
    ASSERT_EQ(lines->Count(), 2);
    EXPECT_NE(lines->Get(0).find("first"), std::string::npos);
    EXPECT_NE(lines->Get(1).find("second"), std::string::npos);
}

// ScriptedBoxes records message boxes instead of showing them. A frame built without a form
// answers Close with a single box.
TEST_F(Generator, CloseWithoutAFormSaysSo)
{
    ScriptedBoxes boxes;
    TSNMPPanel frame(&Host, nullptr, nullptr);
    frame.BtnPanel->btnClose->Click();
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "Please initial close form");
}

// One editor layout expectation: visible button captions, whether the set button is enabled, and
// how many row check boxes are visible.
struct EditorCase {
    const char *Name;
    const VtSNMPVarDesc *Table;
    std::vector<std::string> Buttons;
    bool SetEnabled;
    int VisibleChecks;
};

// SystemGroup has six rows, four of them writable, so it gets the check-box buttons. A single
// writable row gets a plain "Set" button, enabled at once and with no check boxes. A read-only
// group keeps only Refresh and Close.
TEST_F(Generator, EditorButtonsFollowTheWritableRows)
{
    const std::vector<EditorCase> cases = {
        {"four writable, two read-only", kit_test::SystemGroup,
         {"Refresh", "Set Checked", "Check All", "Clear Checks", "Close"}, false, 4},
        {"one writable", kit_test::OneWritable, {"Refresh", "Set", "Close"}, true, 0},
        {"read-only", kit_test::ReadOnlyGroup, {"Refresh", "Close"}, false, 0},
    };
    for (const EditorCase &c : cases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<VtSNMPRequest2Edits> binder(NewBinder(&Host, c.Table));
        auto *panel = new TSNMPEditorPanel(&Host, binder.get());
        EXPECT_EQ(VisibleColumn(*panel->BtnPanel), c.Buttons);
        EXPECT_EQ(panel->BtnPanel->btnSetChecked->Enabled(), c.SetEnabled);
        int checks = 0;
        for (const UISnmpVar &row : panel->EditsPanel->Rows)
            checks += row.CheckBox->Visible() ? 1 : 0;
        EXPECT_EQ(checks, c.VisibleChecks);
        binder.reset();  // a binder goes before the controls it is bound to
        delete panel;
    }
}

// SystemGroup gives six rows. Rows 0 and 1 are read-only edits, row 3 is a writable edit, and row
// 5 is a combo box; the Kind values are compared exactly as listed.
TEST_F(Generator, EditorRowsKindsLookAndLayout)
{
    std::unique_ptr<VtSNMPRequest2Edits> binder(NewBinder(&Host, kit_test::SystemGroup));
    auto &panel = *new TSNMPEditorPanel(&Host, binder.get());
    TEditsPanel *rows = panel.EditsPanel;
    ASSERT_EQ(rows->RowCount(), 6);
    const std::vector<int> kinds = {1, 1, 2, 2, 2, 3};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const UISnmpVar &row = rows->Rows[static_cast<size_t>(i)];
        EXPECT_EQ(row.Kind, kinds[static_cast<size_t>(i)]);
        EXPECT_EQ(row.Format, "%s");
        EXPECT_EQ(row.Label->Caption(), binder->Request->VarList.Item(i)->Caption);
        EXPECT_EQ(row.CheckBox->Width(), 20);
        EXPECT_EQ(row.Editor->Width(), 121);
        // Check boxes stand at Left 20, and the editors form one column. The first editor is at
        // Top 20, and each next one is its own height plus 5 lower.
        EXPECT_EQ(row.CheckBox->Left(), 20);
        EXPECT_EQ(row.Editor->Left(), rows->Rows[0].Editor->Left());  // one column of editors
        if (i == 0)
            EXPECT_EQ(row.Editor->Top(), 20);
        else
            EXPECT_EQ(row.Editor->Top(), rows->Rows[static_cast<size_t>(i - 1)].Editor->Top() +
                                             row.Editor->Height() + 5);
    }
    auto *readOnly = dynamic_cast<TEdit *>(rows->Rows[0].Editor);
    ASSERT_NE(readOnly, nullptr);
    EXPECT_TRUE(readOnly->ReadOnly());
    EXPECT_EQ(readOnly->Color(), clBtnFace);
    EXPECT_FALSE(rows->Rows[0].CheckBox->Visible());
    auto *writable = dynamic_cast<TEdit *>(rows->Rows[3].Editor);
    EXPECT_FALSE(writable->ReadOnly());
    EXPECT_EQ(writable->Color(), clWhite);
    EXPECT_NE(dynamic_cast<TComboBox *>(rows->Rows[5].Editor), nullptr);

    // A hidden row 0 lowers the first shown row by its own editor height and the gap.
    rows->HideRow(0);
    // After hiding row 0 and rearranging, row 1 sits at 20 + editor height + 5, the same top it
    // had while row 0 was shown.
    rows->ArrangeRows(2, true);
    EXPECT_EQ(rows->Rows[1].Editor->Top(), 20 + rows->Rows[1].Editor->Height() + 5);
    // HideRow and ShowRow set and clear the hidden bit in the row's variable description, not only
    // on the controls.
    EXPECT_TRUE(binder->Request->VarList.Item(0)->Access & VtAccess::hidden);
    rows->ShowRow(0);
    EXPECT_FALSE(binder->Request->VarList.Item(0)->Access & VtAccess::hidden);
}

// Checking one writable row enables the set button, and unchecking it disables the button again.
// Check All and Clear Checks move the count between 4 and 0 with the button following.
TEST_F(Generator, CheckBoxesDriveSetChecked)
{
    std::unique_ptr<VtSNMPRequest2Edits> binder(NewBinder(&Host, kit_test::SystemGroup));
    auto &panel = *new TSNMPEditorPanel(&Host, binder.get());
    TBitBtn *set = panel.BtnPanel->btnSetChecked;
    EXPECT_FALSE(set->Enabled());
    panel.EditsPanel->Rows[3].CheckBox->Click();
    EXPECT_TRUE(set->Enabled());
    panel.EditsPanel->Rows[3].CheckBox->Click();
    EXPECT_FALSE(set->Enabled());
    panel.BtnPanel->btnCheckAll->Click();
    EXPECT_EQ(panel.EditsPanel->CheckedCount(), 4);  // read-only rows stay out
    EXPECT_TRUE(set->Enabled());
    panel.BtnPanel->btnClearChecks->Click();
    EXPECT_EQ(panel.EditsPanel->CheckedCount(), 0);
    EXPECT_FALSE(set->Enabled());
}

// Widening the editors from the default 121 to 240 grows the frame by 119. The form's client width
// grows by the same amount but no past 800.
TEST_F(Generator, EditorWidthWidensFrameAndForm)
{
    std::unique_ptr<VtSNMPRequest2Edits> binder(NewBinder(&Host, kit_test::SystemGroup));
    auto *panel = new TSNMPEditorPanel(&Host, binder.get());
    panel->FitForm(&Host);
    const int frameWidth = panel->Width(), formWidth = Host.ClientWidth();
    panel->SetEditorWidth(240);
    EXPECT_EQ(panel->EditsPanel->Rows[2].Editor->Width(), 240);
    EXPECT_EQ(panel->Width(), frameWidth + 240 - 121);
    EXPECT_EQ(Host.ClientWidth(), std::min(800, formWidth + 240 - 121));
}

// A format on combo row 5 throws, while edit row 3 accepts it. Row index 6 is one past the six
// rows and is reported in a message box rather than thrown. A TEditsPanel with no binder throws
// when asked to arrange a button column.
TEST_F(Generator, ProgrammingErrorsOfTheRows)
{
    ScriptedBoxes boxes;
    std::unique_ptr<VtSNMPRequest2Edits> binder(NewBinder(&Host, kit_test::SystemGroup));
    auto &panel = *new TSNMPEditorPanel(&Host, binder.get());
    try {
        panel.SetVarFormat(5, "%s{l16}");
        FAIL() << "a combo box row took a format";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Can not set Var format to a ComboBox!");
    }
    panel.SetVarFormat(3, "%s{l16}");  // an edit row takes it
    panel.EditsPanel->DisableRow(6);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "aIdx is overtop!\n you may define < 6");
    auto &bare = *new TEditsPanel(&Host, nullptr);
    try {
        bare.ArrangeCtrlBtn(panel.BtnPanel);
        FAIL() << "no binder accepted";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!");
    }
}

TEST_F(Generator, ListPanelWidthFromColumnCaptions)
{
    const VtSNMPVarDesc two[] = {
        {"1.3.6.1.2.1.2.2.1.1", "Index", 2, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"1.3.6.1.2.1.2.2.1.2", "Name", 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    std::unique_ptr<VtSNMPRequest2Edits> small(NewBinder(&Host, two, MVT_FMV, 1));
    auto &narrow = *new TListViewPanel(&Host, small.get());
    // The two-column list's width depends on its column captions plus the list's border on both
    // sides. Its height is fixed at 350, and the VlanStatic columns are capped at a width of 450.
    EXPECT_EQ(narrow.Width(), 72 + 2 * narrow.ListView1->BorderWidth());
    EXPECT_EQ(narrow.Height(), 350);
    std::unique_ptr<VtSNMPRequest2Edits> wide(NewBinder(&Host, kit_test::VlanStatic, MVT_FMV, 1));
    auto &capped = *new TListViewPanel(&Host, wide.get());
    EXPECT_EQ(capped.Width(), 450);
}

// A list panel starts with neither Add nor Delete shown. A valid delete status on the status row
// shows Delete, but disabled.
TEST_F(Generator, ListButtonsFollowTheStatusValues)
{
    std::unique_ptr<VtSNMPRequest2Edits> binder(NewBinder(&Host, kit_test::VlanStatic, MVT_FMV, 1));
    auto &panel = *new TSNMPListViewPanel(&Host, binder.get());
    EXPECT_EQ(VisibleColumn(*panel.BtnPanel),
              (std::vector<std::string>{"counter", "Samples", "Refresh", "Edit", "Close"}));
    EXPECT_FALSE(panel.EditsPanel->Visible());  // the rows wait hidden for the row dialogs
    panel.SetDeleteStatus(kit_test::VlanStatusRow, "destroy");
    EXPECT_EQ(VisibleColumn(*panel.BtnPanel),
              (std::vector<std::string>{"counter", "Samples", "Refresh", "Edit", "Delete", "Close"}));
    EXPECT_FALSE(panel.BtnPanel->btnDelete->Enabled());
    // A status value that is not in the row's list throws, and so does naming an edit row. Neither
    // failure shows the Add button.
    try {
        panel.SetAddStatus(kit_test::VlanStatusRow, "valid");
        FAIL() << "a value outside the list was taken";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:valid");
    }
    try {
        panel.SetDeleteStatus(1, "destroy");  // the name column is an edit
        FAIL() << "an edit row was taken";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:destroy");
    }
    EXPECT_FALSE(panel.BtnPanel->btnAdd->Visible());
}

// Once AddEditorPanel has set FormType to 1, a second panel or a switch to pages throws and leaves
// FormType at 1.
TEST_F(Generator, ConfigFormRefusesToChangeItsType)
{
    struct Case {
        const char *Name;
        std::function<void(TConfigForm &, VtSNMPRequest2Edits *)> Act;
        const char *Message;
    };
    const std::vector<Case> cases = {
        {"second panel", [](TConfigForm &f, VtSNMPRequest2Edits *b) { f.AddEditorPanel(b); },
         "Can not change Type of a Config Form!"},
        {"pages after a panel", [](TConfigForm &f, VtSNMPRequest2Edits *) { f.MakePageForm(); },
         "Can not change Type of a Config Form!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        TConfigForm form(nullptr);
        form.AddEditorPanel(NewBinder(&form, kit_test::SystemGroup));
        EXPECT_EQ(form.FormType, 1);
        VtSNMPRequest2Edits *extra = NewBinder(&form, kit_test::SystemGroup);
        try {
            c.Act(form, extra);
            FAIL() << "accepted";
        } catch (const std::exception &e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
        // The binder the form refused is freed here by the test.
        delete extra;
        EXPECT_EQ(form.FormType, 1);
    }
    // A form still at type 0 refuses editor and list-view pages alike.
    TConfigForm plain(nullptr);
    std::unique_ptr<VtSNMPRequest2Edits> b(NewBinder(&plain, kit_test::SystemGroup));
    try {
        plain.AddEditorPage("System", b.get());
        FAIL() << "a page without pages";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Can not add editor page to a none-page pannel!");
    }
    try {
        plain.AddListViewPage("System", b.get(), -1, nullptr, -1, nullptr);
        FAIL() << "a page without pages";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Can not add listview page to a none-page pannel!");
    }
}

// An empty form opens at 159 x 105. WhenModal runs once the modal loop is up and closes the form,
// so ShowModal returns and Ran() is true. FormType stays 0.
TEST_F(Generator, EmptyConfigFormShowsAndCloses)
{
    TConfigForm form(nullptr);
    EXPECT_EQ(form.Width(), 159);
    EXPECT_EQ(form.Height(), 105);
    kit_test::WhenModal later([&] {
        kit_test::PumpFor(50);  // the posted refresh has nothing to read
        form.Close();
    });
    form.ShowModal();
    EXPECT_TRUE(later.Ran());
    EXPECT_EQ(form.FormType, 0);
}

TEST_F(Generator, LargeGroupGetsExactly800By550)
{
    std::vector<VtSNMPVarDesc> rows;
    std::vector<std::string> captions;
    // All captions are built before any row takes c_str(), so the captions vector never
    // reallocates while the rows point into it.
    for (int i = 0; i < 40; ++i)
        captions.push_back("A rather long caption for scalar number " + std::to_string(i));
    for (int i = 0; i < 40; ++i)
        rows.push_back({"1.3.6.1.2.1.1.5", captions[static_cast<size_t>(i)].c_str(), 76, 6, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr});
    rows.push_back({nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
    TConfigForm form(nullptr);
    TSNMPEditorPanel *panel = form.AddEditorPanel(NewBinder(&form, rows.data()));
    // Forty long rows at editor width 700 exceed both limits, so the client area lands exactly on
    // the 800 x 550 cap.
    panel->SetEditorWidth(700);
    EXPECT_EQ(form.ClientWidth(), 800);
    EXPECT_EQ(form.ClientHeight(), 550);
}

}  // namespace
