/*
 * Lists route redistribution rules through a binder over the catalogue rows "MibL3#9". The binder
 * binds source and destination protocol, type, metric and row status. The ten type radio buttons
 * mirror the hidden type combo: button N selects option N. The protocol pair decides which types
 * are enabled and which metric range applies. Selecting a row switches the buttons from Add to Set
 * and Delete. Add and Delete choose a row status in the hidden StComboBox before the SET, and Add
 * and Set first check the metric against the destination's range.
 */
#include "dialogs/layer3_system/RouteRedistributFormUnit.h"

#include <climits>
#include <exception>
#include <stdexcept>
#include <string>

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TRouteRedistributForm *RouteRedistributForm = nullptr;

namespace {

// The type buttons, in the order of the type options (button N is option N).
const char *const TypeCaptions[TRouteRedistributForm::TypeCount] = {
    "other", "all", "type-1", "type-2", "internal", "external", "inter+E1", "inter+E2", "extType1", "extType2"};

// List column of the type.
constexpr int colType = 2;

// RIP counts hops up to 16; OSPF metrics are 24 bits, the top value meaning unreachable.
constexpr long long RipMetricMax = 16;
constexpr long long OspfMetricMax = 16777214;

// Returns the text as a number within the 32-bit signed range, or throws. For example, "12" gives
// 12, while "abc" and "3000000000" throw. The callers' catch blocks report this as a binder
// failure.
long long MetricValue(const std::string &Text)
{
    long long value = 0;
    if (!L3::ParseDecimal(Text, value) || value < INT32_MIN || value > INT32_MAX)
        throw std::invalid_argument("'" + Text + "' is not a valid integer value");
    return value;
}

}  // namespace

TRouteRedistributForm::TRouteRedistributForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "RouteRedistributForm";
    SetCaption("Route Redistribute");
    SetPosition(poMainFormCenter);
    SetClientWidth(560);
    SetClientHeight(440);

    Panel1 = FormKit::Panel(this, "Panel1", alRight, 100);
    Panel2 = FormKit::Panel(this, "Panel2", alClient, 0);
    RefreshBtn = FormKit::BitButton(Panel1, "RefreshBtn", "Refresh", 12, 16);
    EditBtn = FormKit::BitButton(Panel1, "EditBtn", "Set", 12, 52);
    AddBtn = FormKit::BitButton(Panel1, "AddBtn", "Add", 12, 88);
    DeleteBtn = FormKit::BitButton(Panel1, "DeleteBtn", "Delete", 12, 124);
    CloseBtn = FormKit::BitButton(Panel1, "CloseBtn", "Close", 12, 160);

    ListView1 = FormKit::ListView(Panel2, "ListView1", alTop, true);
    ListView1->SetHeight(160);
    Memo1 = FormKit::Memo(Panel2, "Memo1", alBottom, 70);
    ScrollBox1 = new TScrollBox(this);
    ScrollBox1->Name = "ScrollBox1";
    ScrollBox1->SetParent(Panel2);
    ScrollBox1->SetAlign(alClient);

    GroupBox1 = new TGroupBox(this);
    GroupBox1->Name = "GroupBox1";
    GroupBox1->SetParent(ScrollBox1);
    GroupBox1->SetBounds(8, 8, 200, 180);
    Label1 = FormKit::Label(GroupBox1, "Source Protocol", 12, 12);
    ComboBox1 = FormKit::DropDownList(GroupBox1, "ComboBox1", 12, 30, 170);
    Label2 = FormKit::Label(GroupBox1, "Destination Protocol", 12, 60);
    ComboBox2 = FormKit::DropDownList(GroupBox1, "ComboBox2", 12, 78, 170);
    Label3 = FormKit::Label(GroupBox1, "Metric", 12, 108);
    Edit1 = FormKit::Edit(GroupBox1, "Edit1", 12, 126, 80);
    // Starts with the OSPF range; ComboBox1Change swaps it by destination.
    Label5 = FormKit::Label(GroupBox1, "[0..16777214]", 100, 130);
    StComboBox = FormKit::DropDownList(GroupBox1, "StComboBox", 12, 152, 100);
    StComboBox->SetVisible(false);

    GroupBox2 = new TGroupBox(this);
    GroupBox2->Name = "GroupBox2";
    GroupBox2->SetParent(ScrollBox1);
    GroupBox2->SetBounds(216, 8, 220, 180);
    GroupBox2->SetCaption("Type");
    // Buttons 0 to 4 form the left column at x 12 and buttons 5 to 9 the right column at x 112,
    // spaced 24 apart. For example, i=7 lands at 112, 72. RadioButton1Click finds a button by the
    // "RadioButtonN" name given here.
    for (int i = 0; i < TypeCount; ++i) {
        auto *button = new TRadioButton(this);
        button->Name = "RadioButton" + std::to_string(i + 1);
        button->SetParent(GroupBox2);
        button->SetCaption(TypeCaptions[i]);
        button->SetBounds(i < 5 ? 12 : 112, 24 + (i % 5) * 24, 95, 17);
        button->OnClick = [this](TObject *Sender) { RadioButton1Click(Sender); };
        RadioButtons[i] = button;
    }
    ComboBox3 = FormKit::DropDownList(GroupBox2, "ComboBox3", 12, 150, 100);
    ComboBox3->SetVisible(false);

    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    EditBtn->OnClick = [this](TObject *Sender) { EditBtnClick(Sender); };
    AddBtn->OnClick = [this](TObject *Sender) { AddBtnClick(Sender); };
    DeleteBtn->OnClick = [this](TObject *Sender) { DeleteBtnClick(Sender); };
    CloseBtn->OnClick = [this](TObject *Sender) { CloseBtnClick(Sender); };
    ListView1->OnClick = [this](TObject *Sender) { ListView1Click(Sender); };
    ComboBox1->OnChange = [this](TObject *Sender) { ComboBox1Change(Sender); };
    // Both protocol combos share one handler, because the allowed types depend on the pair.
    ComboBox2->OnChange = [this](TObject *Sender) { ComboBox1Change(Sender); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    ScaleDedicatedForm(this);
    DoCreate();
}

TRouteRedistributForm::~TRouteRedistributForm()
{
    // The binder holds the list view and the controls: it goes first.
    FormKit::DetachAndFreeBinder(Binder);
    if (RouteRedistributForm == this)
        RouteRedistributForm = nullptr;
}

void TRouteRedistributForm::FormCreate(TObject *)
{
    try {
        Binder = new VtSNMPRequest2Edits(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibL3#9"), MVT_UMV, 2);
        Binder->BindListView(ListView1, 1);
        Binder->BindComboBox(0, ComboBox1);
        Binder->BindComboBox(1, ComboBox2);
        Binder->BindComboBox(2, ComboBox3);
        Binder->BindEdits(3, "%i", Edit1);
        Binder->BindComboBox(4, StComboBox);
        // Eight digits hold the largest OSPF metric, 16777214.
        Edit1->SetMaxLength(8);  // the binding sets no length of its own
        Binder->SetMessageTarget(Memo1);
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailure(Binder, Memo1, e.what(), false);
    }
    // Set and Delete start disabled whether or not the first read succeeded.
    EditBtn->SetEnabled(false);
    DeleteBtn->SetEnabled(false);
}

void TRouteRedistributForm::FormClose(TObject *, TCloseAction &) { FormKit::DetachAndFreeBinder(Binder); }

void TRouteRedistributForm::NoSelection()
{
    DeleteBtn->SetEnabled(false);
    EditBtn->SetEnabled(false);
    AddBtn->SetEnabled(true);
}

void TRouteRedistributForm::SelectionState()
{
    DeleteBtn->SetEnabled(true);
    EditBtn->SetEnabled(true);
    AddBtn->SetEnabled(false);
}

void TRouteRedistributForm::RefreshBtnClick(TObject *)
{
    try {
        if (Binder)
            Binder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailure(Binder, Memo1, e.what(), false);
    }
    // The reload drops any selection, so the buttons return to the add state even after a failed
    // read.
    NoSelection();
}

// The row's type text is matched against the hidden type combo's options, and the first match
// checks the button with the same position. For example, "type-2" at option 3 checks the fourth
// button. The protocol rules are then applied again.
void TRouteRedistributForm::ListView1Click(TObject *)
{
    TListItem *row = ListView1->Selected();
    if (!row) {
        NoSelection();
        return;
    }
    SelectionState();
    const std::string type = L3::RowText(row, colType);
    TStrings *options = ComboBox3->Items();
    for (int i = 0; i < options->Count() && i < TypeCount; ++i)
        if (options->Strings(i) == type) {
            RadioButtons[i]->SetChecked(true);
            break;
        }
    ComboBox1Change(ComboBox1);
}

// Only a checked button moves the hidden type combo, and so the type the binder writes. A name
// that matches no button is ignored.
void TRouteRedistributForm::RadioButton1Click(TObject *Sender)
{
    const auto *sender = dynamic_cast<const TComponent *>(Sender);
    if (!sender)
        return;
    for (int i = 0; i < TypeCount; ++i)
        if (sender->Name == "RadioButton" + std::to_string(i + 1)) {
            if (RadioButtons[i]->Checked())
                ComboBox3->SetItemIndex(i);
            return;
        }
}

void TRouteRedistributForm::EnableTypes(const bool (&Enabled)[TypeCount])
{
    for (int i = 0; i < TypeCount; ++i)
        RadioButtons[i]->SetEnabled(Enabled[i]);
}

// For example, rip from ospf enables every type except type-1 and type-2. Pairs not listed here
// leave the label and buttons as they were.
void TRouteRedistributForm::ComboBox1Change(TObject *)
{
    const std::string destination = ComboBox2->Text();
    const std::string source = ComboBox1->Text();
    if (destination == "rip" && source == "ospf") {
        Label5->SetCaption("[0..16]");
        EnableTypes({true, true, false, false, true, true, true, true, true, true});
    } else if (destination == "rip" && (source == "static" || source == "local")) {
        Label5->SetCaption("[0..16]");
        EnableTypes({false, true, false, false, false, false, false, false, false, false});
    } else if (destination == "ospf") {
        Label5->SetCaption("[0..16777214]");
        EnableTypes({false, false, true, true, false, false, false, false, false, false});
    }
}

// For example, a metric of 20 is refused for rip but accepted for ospf. Any other destination
// accepts any 32-bit value.
bool TRouteRedistributForm::CheckMetric()
{
    // An empty metric is refused as any text that is no number, with the same line.
    if (Edit1->Text().empty())
        FormKit::FocusIfEnabled(Edit1);
    const long long metric = MetricValue(Edit1->Text());
    const std::string destination = ComboBox2->Text();
    if (destination == "rip" && (metric < 0 || metric > RipMetricMax)) {
        ShowMessage("Metric out of Bound [0..16]");
        FormKit::FocusIfEnabled(Edit1);
        return false;
    }
    if (destination == "ospf" && (metric < 0 || metric > OspfMetricMax)) {
        ShowMessage("Metric out of Bound [0..16777214]");
        FormKit::FocusIfEnabled(Edit1);
        return false;
    }
    return true;
}

void TRouteRedistributForm::EditBtnClick(TObject *)
{
    try {
        if (!CheckMetric() || !Binder)
            return;
        Binder->Set(1, 1);
    } catch (const std::exception &e) {
        // Nothing was sent: the rule stays selected with what was typed, beside the error.
        FormKit::ShowBinderFailure(Binder, Memo1, e.what(), true);
        return;
    }
    // After a successful SET, the selection is cleared and the buttons go back to the add state.
    NoSelection();
    ListView1->SetSelected(nullptr);
}

void TRouteRedistributForm::AddBtnClick(TObject *)
{
    try {
        if (!CheckMetric() || !Binder)
            return;
        // The protocols are the rule's key: without them it would be created as 0.0.
        if (ComboBox1->ItemIndex() < 0) {
            FormKit::AddMemoLine(Memo1, "Please select the source protocol.");
            return;
        }
        if (ComboBox2->ItemIndex() < 0) {
            FormKit::AddMemoLine(Memo1, "Please select the destination protocol.");
            return;
        }
        // Without a chosen type the new rule would be created with type 0.
        if (ComboBox3->ItemIndex() < 0) {
            FormKit::AddMemoLine(Memo1, "Please select the type.");
            return;
        }
        // Row status option 3 creates the rule.
        StComboBox->SetItemIndex(3);  // createAndGo
        Binder->Set(1, 1);
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailure(Binder, Memo1, e.what(), true);
        return;
    }
    NoSelection();
}

void TRouteRedistributForm::DeleteBtnClick(TObject *)
{
    try {
        if (Binder) {
            // Row status option 5 removes the rule, with no confirmation asked.
            StComboBox->SetItemIndex(5);  // destroy
            Binder->Set(1, 1);
        }
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailure(Binder, Memo1, e.what(), true);
        return;
    }
    NoSelection();
}

void TRouteRedistributForm::CloseBtnClick(TObject *) { Close(); }
