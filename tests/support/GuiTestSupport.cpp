/*
 * Implements the form-driving helpers: a private temporary folder made current with the registry
 * variable pointed into it, message-loop pumping, message boxes answered from a queue,
 * timer-driven scripts that fire once a modal loop or an activation appears, mouse clicks on list
 * views and menus sent as Qt events at on-screen positions, and the switch's SET record written as
 * text. The scripts share loop numbers with modal_watch: while a body runs, an Answering marks its
 * loop so the watchdog does not count that window as left alone. SwitchSession builds the switch
 * before the main window and releases them in the reverse order.
 */
#include "support/GuiTestSupport.h"

#include "main_window/StartupParameters.h"
#include "platform/Application.h"
#include "platform/Menus.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPRequest2Controls.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/ModalWatch.h"

#include <QAbstractItemView>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace gui_test {

TempCwd::TempCwd()
{
    // mkdtemp replaces the six trailing X's in place, so the pattern must be a writable array
    // rather than a pointer to a literal.
    char pattern[] = "/tmp/vt-gui-XXXXXX";
    const char *dir = mkdtemp(pattern);
    if (!dir)
        throw std::runtime_error("no temporary folder");
    FPath = dir;
    FOld = std::filesystem::current_path().string();
    std::filesystem::current_path(FPath);
    // The last argument 1 overwrites any earlier value, so each test reads a registry file inside
    // its own folder; nothing here creates that file.
    setenv("VT_REGISTRY_FILE", (FPath + "/no-registry.txt").c_str(), 1);
}

TempCwd::~TempCwd()
{
    std::error_code ignored;  // a folder already gone, or a cwd that cannot be restored, is harmless
    // The old folder is restored before the removal so the process is not left in a folder that no
    // longer exists.
    std::filesystem::current_path(FOld, ignored);
    std::filesystem::remove_all(FPath, ignored);
}

void TempCwd::WriteFile(const std::string &Name, const std::string &Bytes) const
{
    // Binary mode writes the bytes unchanged, with no newline translation; a file that cannot be
    // opened is skipped silently.
    std::ofstream out(FPath + "/" + Name, std::ios::binary);
    out << Bytes;
}

bool PumpUntil(const std::function<bool()> &Done, int LimitMs)
{
    const auto start = std::chrono::steady_clock::now();
    while (!Done()) {
        Application->ProcessMessages();
        // Done is asked once more after the limit, so a condition that became true during the last
        // pump still counts as success.
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(LimitMs))
            return Done();
        // A half-millisecond pause between turns keeps the loop from spinning the processor while
        // it waits.
        usleep(500);
    }
    return true;
}

void PumpFor(int Ms)
{
    const auto start = std::chrono::steady_clock::now();
    // The limit is a second past Ms so the elapsed-time condition, not the limit, ends the
    // pumping; it returns shortly after Ms.
    PumpUntil([&] { return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(Ms); }, Ms + 1000);
}

bool WaitIdle(const VtSNMPRequest2Controls *Binder, int LimitMs)
{
    // A null binder counts as idle, so the call returns at once.
    return PumpUntil([Binder] { return !Binder || !Binder->Busy; }, LimitMs);
}

ScriptedBoxes::ScriptedBoxes()
{
    // The previous handler is kept and put back by the destructor, so nested instances restore in
    // reverse order. Answers are used front first, then the default for the box's flags: with one
    // scripted answer and two boxes, the first box gets it and the second the default.
    FSaved = SetMessageBoxHandler([this](const TMessageBoxRequest &r) {
        Shown.push_back(r);
        if (Answers.empty())
            return DefaultMessageBoxAnswer(r.Flags);
        const int a = Answers.front();
        Answers.erase(Answers.begin());
        return a;
    });
}

ScriptedBoxes::~ScriptedBoxes() { SetMessageBoxHandler(FSaved); }

std::vector<std::string> ScriptedBoxes::Texts() const
{
    std::vector<std::string> out;
    for (const TMessageBoxRequest &r : Shown)
        out.push_back(r.Text);
    return out;
}

namespace {

// How often a waiting script looks for its window: the look is cheap, and a turn of the loop
// that finds nothing leaves the script armed.
constexpr unsigned kScriptLookMs = 2;

}  // namespace

WhenModal::WhenModal(std::function<void()> Body, const char *File, int Line)
    : FTimer(new TTimer(nullptr)), FBody(std::move(Body)), FArmedIn(modal_watch::InnermostLoop()),
      FFile(File), FLine(Line)
{
    FTimer->SetInterval(kScriptLookMs);
    FTimer->SetOnTimer([this](TObject *) {
        const std::vector<TModalLoop> loops = ModalLoops();
        // Runs only when the innermost loop's number is greater than the one recorded when armed
        // and its form is visible. Armed with no modal open (0), a form whose loop is numbered 3
        // triggers it; armed inside loop 2, loop 2 alone never does.
        if (FRan || loops.empty() || loops.back().Number <= FArmedIn || !loops.back().Form->Visible())
            return;
        // The timer is stopped and FRan set before the body, so a body that pumps messages or
        // opens another modal window cannot run this script again.
        FTimer->SetEnabled(false);
        FRan = true;
        // Marks the loop as answered for the body's duration, so the watchdog resets its clock for
        // this window instead of failing it.
        modal_watch::Answering answering(loops.back().Number);
        FBody();
    });
}

WhenModal::~WhenModal()
{
    // The failure is reported at the place the script was armed, taken from the default arguments.
    if (!FRan)
        ADD_FAILURE_AT(FFile, FLine) << "this script never ran: no modal window opened after it was armed";
}

AfterActivate::AfterActivate(TForm *Form, std::function<void()> Body, const char *File, int Line)
    : FForm(Form), FSaved(Form->OnActivate), FTimer(new TTimer(nullptr)), FBody(std::move(Body)), FFile(File),
      FLine(Line)
{
    // The timer stays off until the form's activation handler turns it on.
    FTimer->SetEnabled(false);
    FTimer->SetInterval(kScriptLookMs);
    FTimer->SetOnTimer([this](TObject *) {
        // Shown modally, the form is answered from inside its own loop, not from a wait before it.
        const std::vector<TModalLoop> loops = ModalLoops();
        const bool inItsLoop = !loops.empty() && loops.back().Form == FForm;
        // A modal form whose loop has not begun yet is skipped, so the body runs inside that loop
        // and not in code that waits before it.
        if (FRan || !FForm->Visible() || (FForm->Modal() && !inItsLoop))
            return;
        FTimer->SetEnabled(false);
        FRan = true;
        std::optional<modal_watch::Answering> answering;
        if (inItsLoop)
            answering.emplace(loops.back().Number);
        FBody();
        // Closes the form only when the body left it shown with no modal result, which ends its
        // modal loop and lets the test continue.
        if (FForm->Visible() && FForm->ModalResult() == mrNone)
            FForm->Close();
    });
    // The form's own activation handler runs first, so the script sees the form as its code has
    // prepared it.
    Form->OnActivate = [this](TObject *Sender) {
        if (FSaved)
            FSaved(Sender);
        if (!FRan)
            FTimer->SetEnabled(true);
    };
}

AfterActivate::~AfterActivate()
{
    // Restores the saved handler; the form must still exist when this object is destroyed, since
    // the destructor touches it.
    FForm->OnActivate = FSaved;
    if (!FRan)
        ADD_FAILURE_AT(FFile, FLine) << "the script for the window " << modal_watch::WindowName(FForm->Caption(), FForm->Name)
                      << " never ran: the window was not shown";
}

std::unique_ptr<TMainForm> MakeMainWindow()
{
    // Sets the command line before construction, since the main window reads its parameters when
    // it is built.
    SetProgramParameters({"/I127.0.0.1", "/Rpublic", "/Wprivate"});
    return std::make_unique<TMainForm>(nullptr);
}

std::vector<std::string> Captions(TListView *List)
{
    std::vector<std::string> out;
    for (int i = 0; i < List->Items()->Count(); ++i)
        out.push_back(List->Items()->Items(i)->Caption());
    return out;
}

std::vector<std::vector<std::string>> Rows(TListView *List)
{
    std::vector<std::vector<std::string>> out;
    for (int r = 0; r < List->Items()->Count(); ++r) {
        TListItem *item = List->Items()->Items(r);
        std::vector<std::string> row{item->Caption()};
        for (int k = 0; k < item->SubItems()->Count(); ++k)
            row.push_back(item->SubItems()->Get(k));
        out.push_back(row);
    }
    return out;
}

TListItem *FindRow(TListView *List, const std::string &Caption, const std::string &Second)
{
    for (int i = 0; i < List->Items()->Count(); ++i) {
        TListItem *row = List->Items()->Items(i);
        // An empty Second matches any second column.
        if (row->Caption() == Caption && (Second.empty() || row->ColumnText(1) == Second))
            return row;
    }
    return nullptr;
}

void SelectRow(TListView *List, int Index) { MouseClickRow(List, Index); }

void ClickItem(TListView *List, TListItem *Row)
{
    if (Row)
        MouseClickRow(List, Row->Index());
    else
        MouseClickBelowRows(List);
}

void ClickRow(TListView *List, int Row) { MouseClickRow(List, Row); }

TListItem *ClickRow(TListView *List, const std::string &Caption)
{
    TListItem *row = FindRow(List, Caption);
    if (row)
        ClickItem(List, row);
    return row;
}

void ClickEmpty(TListView *List) { MouseClickBelowRows(List); }

namespace {

QAbstractItemView *ViewOf(TListView *List)
{
    // The list's widget may be the item view itself or a container holding one.
    auto *view = qobject_cast<QAbstractItemView *>(List->Widget());
    if (!view)
        view = List->Widget()->findChild<QAbstractItemView *>();
    return view;
}

// The user sees the form: a window system delivers presses only to a window it has shown.
void ShowListForm(TListView *List, QAbstractItemView *View)
{
    if (!View->isVisible())
        if (TForm *form = List->ParentForm())
            form->Show();
    // A failed wait is recorded as a test failure, but the click still goes ahead.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(View->window()));
}

// The first cell of the row that has a width: hidden columns come first with none.
QModelIndex ShownCell(QAbstractItemView *View, int Index)
{
    const QAbstractItemModel *model = View->model();
    for (int c = 0; c < model->columnCount(); ++c) {
        const QModelIndex cell = model->index(Index, c);
        // Hidden columns have a zero-width rectangle; when every column is hidden, column 0 is
        // used.
        if (View->visualRect(cell).width() > 0)
            return cell;
    }
    return model->index(Index, 0);
}

QPoint RowCentre(TListView *List, int Index)
{
    QAbstractItemView *view = ViewOf(List);
    ShowListForm(List, view);
    List->ItemPosition(List->Items()->Items(Index));  // brings the view's rows up to date
    // The user scrolls the row into view before pressing it.
    view->scrollTo(ShownCell(view, Index));
    // The position is taken after scrolling, since scrollTo moves every row's rectangle.
    const QPoint at = view->visualRect(ShownCell(view, Index)).center();
    // A row outside the viewport is recorded as a failure, yet the point is still returned and
    // clicked.
    EXPECT_TRUE(view->viewport()->rect().contains(at)) << "row " << Index << " is not in view";
    return at;
}

}  // namespace

void MouseClickRow(TListView *List, int Index, Qt::MouseButton Button)
{
    QTest::mouseClick(ViewOf(List)->viewport(), Button, Qt::NoModifier, RowCentre(List, Index));
}

void MouseDoubleClickRow(TListView *List, int Index)
{
    QWidget *viewport = ViewOf(List)->viewport();
    const QPoint at = RowCentre(List, Index);
    // A single click comes before the double click, giving the press-release-press order of a real
    // double click.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

void MouseClickBelowRows(TListView *List, bool Double)
{
    QAbstractItemView *view = ViewOf(List);
    ShowListForm(List, view);
    const int n = List->Items()->Count();
    // An empty list is clicked four pixels from the viewport's top; otherwise four pixels below
    // the last row, so a last row ending at 119 gives the point (8, 123).
    int y = 4;
    if (n > 0) {
        List->ItemPosition(List->Items()->Items(n - 1));
        view->scrollTo(ShownCell(view, n - 1));
        y = view->visualRect(ShownCell(view, n - 1)).bottom() + 4;
    }
    const QPoint at(8, y);
    // A list whose rows fill the viewport leaves no space below them, which this check records as
    // a failure.
    EXPECT_TRUE(view->viewport()->rect().contains(at)) << "no empty space below the rows";
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    if (Double)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void MouseClickControl(TControl *Control)
{
    QWidget *widget = Control->Widget();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

namespace {

// The item's menus from the top-level one down, the item last (the root item is the bar itself).
std::vector<TMenuItem *> MenuPath(TMenuItem *Item)
{
    std::vector<TMenuItem *> path;
    // The walk stops at the item with no parent, the bar's root, which is left out; an item with
    // no parent gives an empty path, which UserCanReach reports as unreachable and ClickMenuItem
    // rejects.
    for (TMenuItem *i = Item; i && i->Parent(); i = i->Parent())
        path.insert(path.begin(), i);
    return path;
}

}  // namespace

bool UserCanReach(TMenuItem *Item)
{
    const std::vector<TMenuItem *> path = MenuPath(Item);
    return !path.empty() &&
           std::all_of(path.begin(), path.end(), [](TMenuItem *i) { return i->Visible() && i->Enabled(); });
}

void ClickMenuItem(TMainForm *Main, TMenuItem *Item)
{
    const std::vector<TMenuItem *> path = MenuPath(Item);
    ASSERT_FALSE(path.empty());
    QMenuBar *bar = nullptr;
    // The bar is a visible one whose actions include the top-level item; when several qualify, the
    // last found wins.
    for (QMenuBar *b : Main->Widget()->findChildren<QMenuBar *>())
        if (b->isVisible() && b->actions().contains(path.front()->Action()))
            bar = b;
    ASSERT_NE(bar, nullptr) << path.front()->Name;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(path.front()->Action()).center());
    for (size_t i = 1; i < path.size(); ++i) {
        QMenu *menu = path[i - 1]->SubMenu();
        // Each submenu gets up to five seconds to open before the next item in it is clicked; a
        // failed assertion leaves this function at once.
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000)) << path[i - 1]->Name;
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(path[i]->Action()).center());
    }
}

void TypeIntoEdit(TEdit *Edit, const std::string &Text)
{
    MouseClickControl(Edit);
    QWidget *widget = Edit->Widget();
    // Ctrl+A selects everything so Delete empties the edit before the text is typed one key at a
    // time.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    QTest::keyClicks(widget, QString::fromStdString(Text));
}

// The status bar must have at least one panel.
std::string PanelText(TStatusBar *Bar) { return Bar->Panels()->Items(0)->Text(); }

namespace {

bool Printable(const std::string &Bytes)
{
    for (unsigned char c : Bytes)
        if (c < 0x20 || c >= 0x7f)
            return false;
    return true;
}

std::string OctetText(const vt_test::SimSetRecord &r, OctetsAs Octets)
{
    switch (Octets) {
    case OctetsAs::Hex:
        return r.value;
    case OctetsAs::Bytes:
        return r.bytes();
    case OctetsAs::TextOrHex:
    case OctetsAs::TextOrHexEmpty: {
        const std::string bytes = r.bytes();
        // TextOrHex shows an empty value as hex and TextOrHexEmpty as empty text; any unprintable
        // byte, such as a zero among letters, gives "0x" followed by the recorded hex.
        const bool asText = Printable(bytes) && (!bytes.empty() || Octets == OctetsAs::TextOrHexEmpty);
        return asText ? bytes : "0x" + r.value;
    }
    }
    // Reached only for a value outside the listed enumerators.
    return r.value;
}

std::string SetLine(const vt_test::SimSetRecord &r, OctetsAs Octets, const std::string &DropPrefix)
{
    std::string oid = r.oid;
    // The prefix is taken off exactly as given, so a prefix "1.3.6.1.2.1." turns
    // "1.3.6.1.2.1.17.1" into "17.1", while an oid that does not start with it is kept whole.
    if (!DropPrefix.empty() && oid.compare(0, DropPrefix.size(), DropPrefix) == 0)
        oid = oid.substr(DropPrefix.size());
    // Values of every type other than octet are written as recorded.
    return oid + "=" + (r.type == "octet" ? OctetText(r, Octets) : r.value);
}

}  // namespace

std::vector<std::string> SetLines(const vt_test::SimSwitch &Switch, OctetsAs Octets, const std::string &DropPrefix)
{
    std::vector<std::string> out;
    for (const vt_test::SimSetRecord &r : Switch.setRecord())
        out.push_back(SetLine(r, Octets, DropPrefix));
    return out;
}

std::vector<std::vector<std::string>> SetRequestLines(const vt_test::SimSwitch &Switch, OctetsAs Octets,
                                                      const std::string &DropPrefix)
{
    std::vector<std::vector<std::string>> out;
    for (const vt_test::SimSetRequest &request : Switch.setRequests()) {
        // Each request gets its own row, even one with no varbinds.
        out.emplace_back();
        for (const vt_test::SimSetRecord &r : request.varbinds)
            out.back().push_back(SetLine(r, Octets, DropPrefix));
    }
    return out;
}

void SwitchSession::StartSwitchAndMain(const std::string &Profile)
{
    Switch = std::make_unique<vt_test::SimSwitch>(Profile);
    Main = MakeMainWindow();  // starts the session in the private folder
}

void SwitchSession::PointSessionAtSwitch()
{
    VtSNMPDevice.Address = "127.0.0.1";
    VtSNMPDevice.Port = static_cast<uint16_t>(Switch->port());
    VtSNMPSecurity.Version = SnmpVersion2c;
    VtSNMPSecurity.ReadCommunity = vt_test::kSimReadCommunity;
    VtSNMPSecurity.WriteCommunity = vt_test::kSimWriteCommunity;
    // The main window's device address is set to the same loopback address as the session device.
    Main->DeviceIP = "127.0.0.1";
}

void SwitchSession::StartSession(const std::string &Profile)
{
    StartSwitchAndMain(Profile);
    PointSessionAtSwitch();
}

void SwitchSession::StopSession()
{
    Main.reset();
    Switch.reset();
}

}  // namespace gui_test
