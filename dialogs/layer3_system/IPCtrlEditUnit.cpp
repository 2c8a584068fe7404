/*
 * Checks and sends the add or edit of one IP interface row for the table form. Each activation
 * sets the controls by EditMode. Set validates the input, then hands the write to the table form's
 * binder through SetAndAwait, which owns the access flags and the wait for the device. The add
 * checks read the table form's list view through ListedRows and compare the typed values against
 * every listed row, so their outcome depends on the last read.
 */
#include "dialogs/layer3_system/IPCtrlEditUnit.h"

#include <exception>
#include <vector>

#include "dialogs/layer3_system/HostAddressCheck.h"
#include "dialogs/layer3_system/IPCtrlUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TIPCtrlEdtForm *IPCtrlEdtForm = nullptr;

namespace {

// Host addresses an interface may take.
const THostIpCategory InterfaceHostCategories[hicCount] = {
    {"Unix Style", false},  {"All Zero", false}, {"All Boardcast", false}, {"LAN Boardcast", true},
    {"Local Host", false},  {"Class A", true},   {"Class B", true},        {"Class C", true},
    {"Class D", false},     {"Class E", false},  {"Zero Above Non-zero", true},
};

// Columns of the table form's list view.
constexpr int colAddress = 0;
constexpr int colIfIndex = 1;
constexpr int colInterfaceName = 2;
constexpr int colMask = 3;
constexpr int colVlanName = 4;
// Column 5 is not read by these checks; columns 2, 4 and 6 have the same numbers in
// IPCtrlUnit.cpp, which reads the same list view.
constexpr int colSecondary = 6;

void Refuse(const std::string &Message) { ShowMessage(Message); }

// A snapshot of the table form's rows at the time of the call. It is empty when that form does not
// exist, and then every uniqueness check below finds nothing to clash with.
std::vector<TListItem *> ListedRows()
{
    std::vector<TListItem *> rows;
    if (!IpCtrlForm)
        return rows;
    TListItems *items = IpCtrlForm->ListView1->Items();
    for (int i = 0; i < items->Count(); ++i)
        rows.push_back(items->Items(i));
    return rows;
}

}  // namespace

TIPCtrlEdtForm::TIPCtrlEdtForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "IPCtrlEdtForm";
    SetCaption("IP Control Edit");
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientWidth(300);
    SetClientHeight(345);

    const char *const captions[] = {"IP Address", "IF Index", "Interface Name", "Subnet Mask", "VLAN Name",
                                    "Mode",       "Secondary", "Oper State",    "State"};
    // Label k sits at y = 19 + 28k, 3 px under the control beside it: State, the ninth, lands at
    // 243 next to cbxState at 240. The count 9 must match captions.
    for (int i = 0; i < 9; ++i)
        FormKit::Label(this, captions[i], 16, 19 + 28 * i);
    edtIPAddr = FormKit::Edit(this, "edtIPAddr", 120, 16, 160);
    edtIndex = FormKit::Edit(this, "edtIndex", 120, 44, 160);
    edtInterface = FormKit::Edit(this, "edtInterface", 120, 72, 160);
    edtMask = FormKit::Edit(this, "edtMask", 120, 100, 160);
    edtVlan = FormKit::Edit(this, "edtVlan", 120, 128, 160);
    cbxMode = FormKit::DropDownList(this, "cbxMode", 120, 156, 160);
    cbxSecondary = FormKit::DropDownList(this, "cbxSecondary", 120, 184, 160);
    cbxOper = FormKit::DropDownList(this, "cbxOper", 120, 212, 160);
    cbxState = FormKit::DropDownList(this, "cbxState", 120, 240, 160);
    btnSet = FormKit::Button(this, "btnSet", "Set", 60, 284);
    btnClose = FormKit::Button(this, "btnClose", "Close", 165, 284);
    stbResult = FormKit::StatusBar(this, "stbResult", 1);

    btnSet->OnClick = [this](TObject *Sender) { btnSetClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
    OnActivate = [this](TObject *Sender) { FormActivate(Sender); };
    ScaleDedicatedForm(this);
}

TIPCtrlEdtForm::~TIPCtrlEdtForm()
{
    // Cleared only while the global still names this dialog, so a newer dialog stored there is
    // left alone.
    if (IPCtrlEdtForm == this)
        IPCtrlEdtForm = nullptr;
}

void TIPCtrlEdtForm::FormActivate(TObject *)
{
    // This runs on every activation, so each opening in add mode starts from empty edits.
    TEdit *const edits[] = {edtIPAddr, edtIndex, edtInterface, edtMask, edtVlan};
    if (EditMode == 0) {
        for (TEdit *e : edits) {
            e->SetText("");
            e->SetEnabled(true);
        }
        cbxOper->SetEnabled(true);
        cbxState->SetItemIndex(3);  // createAndGo
        cbxState->SetEnabled(false);
        btnSet->SetCaption("Add");
    } else {
        // Edit mode locks the five edits and cbxOper and leaves their texts as they are.
        for (TEdit *e : edits)
            e->SetEnabled(false);
        cbxOper->SetEnabled(false);
        btnSet->SetCaption("Edit");
    }
}

void TIPCtrlEdtForm::btnCloseClick(TObject *) { Close(); }

void TIPCtrlEdtForm::btnSetClick(TObject *)
{
    TIpCtrlForm *table = IpCtrlForm;
    // Without the table form or its binder nothing can be sent, so the dialog just closes.
    if (!table || !table->Binder) {
        Close();
        return;
    }
    VtSNMPRequest2Edits *binder = table->Binder;
    try {
        if (EditMode == 0) {
            if (!CheckAddInput())
                return;
            binder->Request->Alive = 1;
            // The dialog waits for the device: it closes once the row is made and stays open
            // with what was typed after a refusal, whose error is on the table form's panel 0.
            if (!table->SetAndAwait(1))
                return;
        } else {
            if (!CheckEditInput())
                return;
            binder->Request->Alive = 1;
            // The edit leaves items 1 to 4 out of the SET. SetAndAwait puts the flags back once it
            // has sent, or when it refuses a second click.
            table->ExcludeFixedColumns();
            // Passes 0 where add passes 1, and reads the table again below only after the device
            // took the write.
            if (!table->SetAndAwait(0))
                return;
            // Binder is read from the table form again rather than from the local copy, because
            // window messages ran during the wait.
            if (table->Binder)
                table->Binder->Get();
        }
    } catch (const std::exception &e) {
        // A throw from Set leaves the marks of ExcludeFixedColumns in place, since SetAndAwait
        // rethrows without restoring them, so they are undone here; the dialog stays open.
        FormKit::SetPanelText(table->stbResult, e.what());
        table->RestoreFlags();
        return;
    }
    Close();
}

bool TIPCtrlEdtForm::IsAcceptableHostIp() { return IsAcceptableHostIpText(edtIPAddr->Text(), InterfaceHostCategories); }

bool TIPCtrlEdtForm::IsValidInterfaceMask()
{
    const std::string mask = edtMask->Text();
    return mask == "255.0.0.0" || mask == "255.255.0.0" || mask == "255.255.255.0";
}

std::string TIPCtrlEdtForm::SubnetKey(const std::string &Address, const std::string &Mask)
{
    // kept is the number of leading octets the mask keeps; any other mask text keeps all four.
    int kept = 4;
    if (Mask == "255.0.0.0")
        kept = 1;
    else if (Mask == "255.255.0.0")
        kept = 2;
    else if (Mask == "255.255.255.0")
        kept = 3;
    std::vector<std::string> parts;
    std::string part;
    // Splits on every dot: "10.1" gives two parts, and "1..2" gives an empty middle part.
    for (char c : Address) {
        if (c == '.') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    std::string key;
    for (int i = 0; i < 4; ++i) {
        long long v = 0;
        if (i < kept && i < static_cast<int>(parts.size()) && !L3::ParseDecimal(parts[static_cast<size_t>(i)], v))
            v = 0;
        key += (i ? "." : "") + std::to_string(v);
    }
    return key;
}

bool TIPCtrlEdtForm::IsSubnetUnused()
{
    const std::string typed = SubnetKey(edtIPAddr->Text(), edtMask->Text());
    for (TListItem *row : ListedRows())
        if (SubnetKey(L3::RowText(row, colAddress), L3::RowText(row, colMask)) == typed)
            return false;
    return true;
}

bool TIPCtrlEdtForm::CheckAddressAndMask()
{
    // The checks run in this order and stop at the first refusal, so only one message shows per
    // click.
    if (!IsAcceptableHostIp()) {
        Refuse("Please input valid IP Address.");
        return false;
    }
    if (!IsValidInterfaceMask()) {
        Refuse("Please input valid Subnet Mask.");
        return false;
    }
    if (!IsSubnetUnused()) {
        Refuse("There is an same interface, please modify IP or Subnet Mask!");
        return false;
    }
    return true;
}

bool TIPCtrlEdtForm::CheckIfIndex()
{
    const std::vector<TListItem *> rows = ListedRows();
    // With no rows listed, any If Index text passes, even one that is empty or not a number.
    if (rows.empty())
        return true;
    long long index = 0;
    if (!L3::ParseDecimal(edtIndex->Text(), index) || index == -1) {
        Refuse("Please input If Index.");
        return false;
    }
    for (TListItem *row : rows) {
        long long listed = 0;
        // Listed rows whose If Index is not a number never clash.
        if (L3::ParseDecimal(L3::RowText(row, colIfIndex), listed) && listed == index) {
            Refuse("Please input different If Index.");
            return false;
        }
    }
    return true;
}

bool TIPCtrlEdtForm::CheckInterfaceName()
{
    const std::string name = edtInterface->Text();
    if (name.empty()) {
        Refuse("Please input Interface Name.");
        return false;
    }
    for (TListItem *row : ListedRows())
        if (L3::RowText(row, colInterfaceName) == name) {
            Refuse("Please input different Interface Name.");
            return false;
        }
    return true;
}

bool TIPCtrlEdtForm::CheckVlanRules()
{
    // Secondary is tested here before CheckChoices tests it, because the VLAN rules below depend
    // on its value.
    if (cbxSecondary->ItemIndex() < 0) {
        Refuse("Please choose Secondary.");
        return false;
    }
    const bool secondary = cbxSecondary->Text() == "true";
    const std::string vlan = edtVlan->Text();
    // Counts the listed rows with exactly the typed VLAN name; an empty name matches rows with an
    // empty column. With one matching row, the new interface must be secondary and that row must
    // not be, and a second match is refused. For example, VLAN "v10" with only its primary listed
    // accepts a secondary, and with both listed it refuses.
    int sameVlan = 0;
    for (TListItem *row : ListedRows()) {
        if (L3::RowText(row, colVlanName) != vlan)
            continue;
        ++sameVlan;
        if (sameVlan == 1) {
            if (!secondary) {
                Refuse("This vlan has been used to create primary interface.\nPlease choose true in Secondary");
                return false;
            }
            if (L3::RowText(row, colSecondary) == "true") {
                Refuse("Please input different VLAN Name.");
                return false;
            }
        } else if (sameVlan == 2) {
            Refuse("A VLAN can just create two interface.");
            return false;
        }
    }
    // No row uses this VLAN yet, so the new interface must be the primary one.
    if (sameVlan == 0 && secondary) {
        Refuse("You should create primary interface at first.");
        return false;
    }
    return true;
}

bool TIPCtrlEdtForm::CheckChoices()
{
    // cbxState is not checked; add mode sets it in FormActivate.
    if (cbxMode->ItemIndex() < 0) {
        Refuse("Please choose Mode");
        return false;
    }
    if (cbxSecondary->ItemIndex() < 0) {
        Refuse("Please choose Secondary");
        return false;
    }
    if (cbxOper->ItemIndex() < 0) {
        Refuse("Please choose Link State");
        return false;
    }
    return true;
}

bool TIPCtrlEdtForm::CheckAddInput()
{
    // Short-circuit order: address and mask come first and the choices last, and each check shows
    // its own message.
    return CheckAddressAndMask() && CheckIfIndex() && CheckInterfaceName() && CheckVlanRules() && CheckChoices();
}

// Edit mode locks the typed fields in FormActivate, so only the choices are checked.
bool TIPCtrlEdtForm::CheckEditInput() { return CheckChoices(); }
