/*
 * Reads and writes the device's global layer-2 switches and the web and Telnet ports. Each row has
 * a check box that chooses whether Set writes it. Three binders share the memo: one over twelve
 * scalars, and one each for the web and Telnet port. Reads and writes handle the scalars first,
 * because the web and Telnet states decide whether their port rows are usable and read, and
 * PortRowRule applies that. RowChecks and RowControls list the scalar rows in variable-list order,
 * which both the field check and the selective write rely on.
 */
#include "dialogs/layer2/Layer2ControlUnit.h"

#include "dialogs/common/TextValidators.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "device_context/DeviceContext.h"
#include "mib_catalogue/MibSwitch.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

TLayer2ControlForm *Layer2ControlForm = nullptr;

namespace {
// Enables or clears a port row from its state combo. Disabled empties the edit and turns off and
// unchecks its box; enabled turns both back on. Any other text, such as an empty combo before the
// first read, leaves the row as it is.
void PortRowRule(TComboBox *State, TEdit *PortEdit, TCheckBox *PortCheck)
{
    const std::string state = State->Text();
    if (state == "disabled") {
        PortEdit->SetText("");
        PortEdit->SetEnabled(false);
        PortCheck->SetChecked(false);
        PortCheck->SetEnabled(false);
    } else if (state == "enabled") {
        PortEdit->SetEnabled(true);
        PortCheck->SetEnabled(true);
    }
}
}  // namespace

TLayer2ControlForm::TLayer2ControlForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "Layer2ControlForm";
    BuildLayout();
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnCloseQuery = [this](TObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TLayer2ControlForm::~TLayer2ControlForm()
{
    FormKit::StopAndFreeBinder(ScalarRequest);
    FormKit::StopAndFreeBinder(WebPortRequest);
    FormKit::StopAndFreeBinder(TelnetPortRequest);
    if (Layer2ControlForm == this)
        Layer2ControlForm = nullptr;
}

void TLayer2ControlForm::BuildLayout()
{
    using namespace FormKit;
    SetCaption("Layer2 Control");
    SetClientWidth(520);
    SetClientHeight(560);
    SetPosition(poMainFormCenter);

    int row = 0;
    // check places a box and label on the current row without advancing it. combo and edit then
    // use the same row and advance, so each check must be placed before its control. For the third
    // pair row is 2, so the top is 12 + 2 × 28 = 68.
    auto check = [this, &row](const char *Box, const char *Label) {
        const int top = 12 + row * 28;
        auto *b = Place<TCheckBox>(this, this, Box, 12, top + 2, 17, 17);
        PlaceLabel(this, this, Label, 34, top + 3);
        return b;
    };
    auto combo = [this, &row](const char *Component) {
        auto *c = Place<TComboBox>(this, this, Component, 260, 12 + row++ * 28, 140, 21);
        return c;
    };
    auto edit = [this, &row](const char *Component) {
        auto *e = Place<TEdit>(this, this, Component, 260, 12 + row++ * 28, 140, 21);
        return e;
    };
    CheckBox1 = check("CheckBox1", "IGMP Snooping State");
    IGMPComBo = combo("IGMPComBo");
    CheckBox2 = check("CheckBox2", "Snooping Multicast Route Only State");
    SnoopingComBo = combo("SnoopingComBo");
    CheckBox3 = check("CheckBox3", "RMON State");
    RmonComBo = combo("RmonComBo");
    CheckBox4 = check("CheckBox4", "Clean All Statistic Counter");
    CleanComBo = combo("CleanComBo");
    CheckBox5 = check("CheckBox5", "VLAN ID Of FDB Table [1-4094]");
    VlanEdit = edit("VlanEdit");
    CheckBox11 = check("CheckBox11", "Management Vlan ID [1-4094]");
    edtMVlanID = edit("edtMVlanID");
    CheckBox12 = check("CheckBox12", "MAC Notification");
    cbxMACNotify = combo("cbxMACNotify");
    CheckBox13 = check("CheckBox13", "MAC Notify History Size [1-500]");
    edtNotifySize = edit("edtNotifySize");
    CheckBox14 = check("CheckBox14", "MAC Notify Interval");
    edtNotifyInterval = edit("edtNotifyInterval");
    CheckBox6 = check("CheckBox6", "Web State");
    WebStateComBo = combo("WebStateComBo");
    CheckBox7 = check("CheckBox7", "Web Port");
    WebPortEdit = edit("WebPortEdit");
    CheckBox8 = check("CheckBox8", "Telnet State");
    TelStateComBo = combo("TelStateComBo");
    CheckBox9 = check("CheckBox9", "Telnet Port");
    TelPortEdit = edit("TelPortEdit");
    CheckBox10 = check("CheckBox10", "IP Auto Config");
    IPConfigComBo = combo("IPConfigComBo");
    // The PoE row stays hidden: nothing shows it.
    CheckBox15 = Place<TCheckBox>(this, this, "CheckBox15", 12, 14 + row * 28, 17, 17);
    CheckBox15->SetVisible(false);
    lbPOE = PlaceLabel(this, this, "PoE State", 34, 15 + row * 28);
    lbPOE->Name = "lbPOE";
    lbPOE->SetVisible(false);
    // After the fourteen pairs row is 14, so the hidden PoE row sits at 12 + 14 × 28 = 404.
    cbxPOE = Place<TComboBox>(this, this, "cbxPOE", 260, 12 + row * 28, 140, 21);
    cbxPOE->SetVisible(false);

    GetButton = PlaceButton(this, this, "GetButton", "Refresh", 420, 12, 90);
    SetButton = PlaceButton(this, this, "SetButton", "Set Checked", 420, 48, 90);
    CheckButton = PlaceButton(this, this, "CheckButton", "Check All", 420, 84, 90);
    ClearButton = PlaceButton(this, this, "ClearButton", "Clear Checked", 420, 120, 90);
    CloseButton = PlaceButton(this, this, "CloseButton", "Close", 420, 156, 90);
    Memo1 = PlaceMemo(this, this, "Memo1", 8, 440, 504, 112);

    WebStateComBo->OnChange = [this](TObject *Sender) { WebStateComBoChange(Sender); };
    TelStateComBo->OnChange = [this](TObject *Sender) { TelStateComBoChange(Sender); };
    IPConfigComBo->OnChange = [this](TObject *Sender) { TelStateComBoChange(Sender); };
    cbxPOE->OnChange = [this](TObject *Sender) { TelStateComBoChange(Sender); };
    GetButton->OnClick = [this](TObject *Sender) { GetButtonClick(Sender); };
    SetButton->OnClick = [this](TObject *Sender) { SetButtonClick(Sender); };
    CheckButton->OnClick = [this](TObject *Sender) { CheckButtonClick(Sender); };
    ClearButton->OnClick = [this](TObject *Sender) { ClearButtonClick(Sender); };
    CloseButton->OnClick = [this](TObject *Sender) { CloseButtonClick(Sender); };
}

// The list is in variable-list order: entry i is the box of ScalarRequest item i, so CheckBox11 at
// index 5 goes with the management VLAN. The web and Telnet port boxes, 7 and 9, belong to other
// binders and are handled apart.
std::vector<TCheckBox *> TLayer2ControlForm::RowChecks() const
{
    return {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox11,
            CheckBox12, CheckBox13, CheckBox14, CheckBox6, CheckBox8, CheckBox10};
}

// The order matches RowChecks, with entry i being the control bound to item i; the field check
// pairs the two lists by index.
std::vector<TWinControl *> TLayer2ControlForm::RowControls() const
{
    return {IGMPComBo, SnoopingComBo, RmonComBo, CleanComBo, VlanEdit, edtMVlanID,
            cbxMACNotify, edtNotifySize, edtNotifyInterval, WebStateComBo, TelStateComBo, IPConfigComBo};
}

void TLayer2ControlForm::FormCreate(TObject *)
{
    ScalarRequest = new VtSNMPRequest2Edits(this);
    ScalarRequest->Request->VarList = VtSNMPVarList(MibSwitch_33, SVT_SV, 0);
    ScalarRequest->Mode = 0;
    ScalarRequest->BindComboBox(0, IGMPComBo);
    ScalarRequest->BindComboBox(1, SnoopingComBo);
    ScalarRequest->BindComboBox(2, RmonComBo);
    ScalarRequest->BindComboBox(3, CleanComBo);
    ScalarRequest->BindEdits(4, "%i{n1x4094l4}", VlanEdit);
    ScalarRequest->BindEdits(5, "%i{n1x4094l4}", edtMVlanID);
    ScalarRequest->BindComboBox(6, cbxMACNotify);
    ScalarRequest->BindEdits(7, "%i{n1x500l3}", edtNotifySize);
    ScalarRequest->BindEdits(8, "%i{n1x2147483647}", edtNotifyInterval);
    ScalarRequest->BindComboBox(9, WebStateComBo);
    ScalarRequest->BindComboBox(10, TelStateComBo);
    ScalarRequest->BindComboBox(11, IPConfigComBo);
    ScalarRequest->SetMessageTarget(Memo1);

    // The web and Telnet ports each have a binder of their own, so they can be read and written
    // apart from the scalars, and only when their interface is enabled.
    WebPortRequest = new VtSNMPRequest2Edits(this);
    WebPortRequest->Request->VarList = VtSNMPVarList(MibSwitch_34, SVT_SV, 0);
    WebPortRequest->Mode = 0;
    WebPortRequest->BindEdits(0, "%i{n1x65535}", WebPortEdit);
    WebPortRequest->SetMessageTarget(Memo1);

    TelnetPortRequest = new VtSNMPRequest2Edits(this);
    TelnetPortRequest->Request->VarList = VtSNMPVarList(MibSwitch_35, SVT_SV, 0);
    TelnetPortRequest->Mode = 0;
    TelnetPortRequest->BindEdits(0, "%i{n1x65535}", TelPortEdit);
    TelnetPortRequest->SetMessageTarget(Memo1);

    ReadAll();
}

void TLayer2ControlForm::ReadAll()
{
    try {
        ScalarRequest->Get();
        // The rules run on the freshly read states before the ports are read, so a disabled port's
        // row is emptied and its box cleared.
        WebStateComBoChange(this);
        TelStateComBoChange(this);
        // A port whose interface is not enabled is not read.
        if (WebStateComBo->Text() == "enabled")
            WebPortRequest->Get();
        if (TelStateComBo->Text() == "enabled")
            TelnetPortRequest->Get();
    } catch (const std::exception &e) {
        // A failure stops the remaining reads, and its message goes to the memo.
        FormKit::AddMemoLine(Memo1, e.what());
    }
}

bool TLayer2ControlForm::AnyBusy() const
{
    // A null binder counts as idle.
    return (ScalarRequest && ScalarRequest->Busy) || (WebPortRequest && WebPortRequest->Busy) ||
           (TelnetPortRequest && TelnetPortRequest->Busy);
}

void TLayer2ControlForm::FormCloseQuery(TObject *, bool &)
{
    // All three binders are stopped and freed before the form closes; the destructor makes the
    // same calls again.
    FormKit::StopAndFreeBinder(ScalarRequest);
    FormKit::StopAndFreeBinder(WebPortRequest);
    FormKit::StopAndFreeBinder(TelnetPortRequest);
}

void TLayer2ControlForm::FormClose(TObject *, TCloseAction &Action)
{
    // The main menu follows an RMON state changed here.
    if (DeviceContext.UpdateRmonMenuState)
        DeviceContext.UpdateRmonMenuState();
    Action = caFree;
}

void TLayer2ControlForm::WebStateComBoChange(TObject *) { PortRowRule(WebStateComBo, WebPortEdit, CheckBox7); }

void TLayer2ControlForm::TelStateComBoChange(TObject *) { PortRowRule(TelStateComBo, TelPortEdit, CheckBox9); }

void TLayer2ControlForm::GetButtonClick(TObject *)
{
    // No new read starts while any of the three binders is busy.
    if (!ScalarRequest || AnyBusy())
        return;
    ReadAll();
}

void TLayer2ControlForm::CheckButtonClick(TObject *)
{
    for (TCheckBox *box : RowChecks())
        box->SetChecked(true);
    // A port box is checked only when its row is enabled, so a disabled port is never marked for
    // writing.
    if (CheckBox7->Enabled())
        CheckBox7->SetChecked(true);
    if (CheckBox9->Enabled())
        CheckBox9->SetChecked(true);
}

void TLayer2ControlForm::ClearButtonClick(TObject *)
{
    for (TCheckBox *box : RowChecks())
        box->SetChecked(false);
    // Clearing needs no such test: the port boxes are cleared whether they are enabled or not.
    CheckBox7->SetChecked(false);
    CheckBox9->SetChecked(false);
}

void TLayer2ControlForm::CloseButtonClick(TObject *) { Close(); }

bool TLayer2ControlForm::CheckLayer2Fields()
{
    const std::vector<TCheckBox *> checks = RowChecks();
    const std::vector<TWinControl *> controls = RowControls();
    // Shows the message once, focuses the empty control when it is enabled, and ends the check at
    // the first empty field in row order.
    auto refuse = [](TWinControl *Control) {
        ShowMessage("Some Checked fields are empty.");
        if (Control->Enabled())
            Control->SetFocus();
        return false;
    };
    for (size_t i = 0; i < checks.size(); ++i)
        if (checks[i]->Checked() && controls[i]->Text().empty())
            return refuse(controls[i]);
    // The port boxes are tested after the scalar rows, web before Telnet.
    if (CheckBox7->Checked() && WebPortEdit->Text().empty())
        return refuse(WebPortEdit);
    if (CheckBox9->Checked() && TelPortEdit->Text().empty())
        return refuse(TelPortEdit);
    return true;
}

void TLayer2ControlForm::SendCheckedScalars()
{
    std::vector<int32_t> saved;
    // The access flags are saved before any are changed and put back on both success and failure,
    // so the next read and write see every row again.
    SaveAccessFlags(ScalarRequest, saved);
    try {
        const std::vector<TCheckBox *> checks = RowChecks();
        // An unchecked row's item gets invalid access and is left out of the write. For example,
        // with only CheckBox3 unchecked, item 2, the RMON state, is skipped.
        for (size_t i = 0; i < checks.size(); ++i)
            if (!checks[i]->Checked())
                ScalarRequest->Request->VarList.Item(static_cast<int>(i))->Access = VtAccess::invalid;
        ScalarRequest->Set(0, 1);
        RestoreAccessFlags(ScalarRequest, saved);
    } catch (const std::exception &e) {
        RestoreAccessFlags(ScalarRequest, saved);
        FormKit::ShowBinderFailureText(ScalarRequest, Memo1, e.what(), true);
    }
}

// A written port is read back; an unwritten one is shown empty and read-only while the device
// settles after a state change, then read again.
void TLayer2ControlForm::WritePort(TComboBox *State, TCheckBox *PortCheck, VtSNMPRequest2Edits *Binder,
                                   TEdit *PortEdit)
{
    // A port whose interface is not enabled after the read-back is neither written nor read.
    if (State->Text() != "enabled")
        return;
    if (PortCheck->Checked()) {
        try {
            Binder->Set(1, 1);
        } catch (const std::exception &e) {
            FormKit::ShowBinderFailureText(Binder, Memo1, e.what(), true);
        }
        // The read runs even after a failed write; a failure of the read itself is not caught here
        // and leaves SetButtonClick.
        Binder->Get();
    } else {
        Binder->Get();
        PortEdit->SetText("");
        PortEdit->SetReadOnly(true);
        // The wait is 1500 for a version 3 request and 800 for any other.
        Sleep(Binder->Request->Version == 3 ? 1500 : 800);
        PortEdit->SetReadOnly(false);
        Binder->Get();
    }
}

void TLayer2ControlForm::SetButtonClick(TObject *)
{
    // Nothing is sent while any binder is busy or before the scalar binder exists.
    if (!ScalarRequest || AnyBusy())
        return;
    if (!CheckLayer2Fields())
        return;
    // The scalars go first, because a web or Telnet state changed here decides whether the port
    // below is written.
    SendCheckedScalars();
    // Not wrapped: a failed read from here on reaches the application's exception display.
    ScalarRequest->Get();
    // The rules run again on the states just read back, which can enable or clear the port rows
    // before WritePort checks them.
    WebStateComBoChange(this);
    TelStateComBoChange(this);
    // The web port goes before the Telnet port; an exception from the web port's reads skips the
    // Telnet port.
    WritePort(WebStateComBo, CheckBox7, WebPortRequest, WebPortEdit);
    WritePort(TelStateComBo, CheckBox9, TelnetPortRequest, TelPortEdit);
}
