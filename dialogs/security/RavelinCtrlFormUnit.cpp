/*
 * Reads and writes the Ravelin CPU-protection settings through one binder: two thresholds, the
 * mode, the alarm state and a read-only current state. The constructor lays out every control and
 * attaches the handlers, then calls DoCreate. DoCreate runs FormCreate, which builds and binds the
 * binder, saves its access flags and reads once. A Set validates the checked thresholds and uses
 * the falling threshold last read to choose which threshold goes first. It then sends the checked
 * fields, restores the saved flags and reads again. Closing or destroying the form stops and frees
 * the binder.
 */
#include "dialogs/security/RavelinCtrlFormUnit.h"

#include "dialogs/common/TextValidators.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <exception>


TRavelinCtrlForm *RavelinCtrlForm = nullptr;

namespace {

// Positions of the four writable fields in the binder's var list; position 4, the current state,
// is bound but never made writable here.
constexpr int RisingItem = 0, FallingItem = 1, ModeItem = 2, AlarmItem = 3;

// A threshold as typed; -1 when it is not a number.
long ThresholdValue(const std::string &Text)
{
    // Empty text, trailing characters such as "50x", non-numeric text such as "abc" and values
    // beyond int all give -1, which InThresholdRange rejects and btnSetClick reads as "no earlier
    // value".
    if (Text.empty())
        return -1;
    char *end = nullptr;
    // Cleared first so that an ERANGE seen below can only come from this strtol.
    errno = 0;
    const long v = std::strtol(Text.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return -1;
    return v;
}

// Inclusive: 20 and 100 pass, while 19, 101 and the -1 of bad text fail.
bool InThresholdRange(long v) { return v >= 20 && v <= 100; }

}  // namespace

// Controls and handlers all exist before DoCreate at the end, so FormCreate can bind them and its
// first read can fill them.
TRavelinCtrlForm::TRavelinCtrlForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "RavelinCtrlForm";
    SetBounds(0, 0, 470, 300);
    SetPosition(poMainFormCenter);
    stbStatus = FormKit::StatusBar(this, "stbStatus", 1);
    ckRising = FormKit::CheckBox(this, "ckRising", "", 16, 20, 17);
    FormKit::Label(this, "Rising Threshold", 40, 20);
    edtRising = FormKit::Edit(this, "edtRising", 180, 16, 140);
    ckFalling = FormKit::CheckBox(this, "ckFalling", "", 16, 52, 17);
    FormKit::Label(this, "Falling Threshold", 40, 52);
    edtFalling = FormKit::Edit(this, "edtFalling", 180, 48, 140);
    ckMode = FormKit::CheckBox(this, "ckMode", "", 16, 84, 17);
    FormKit::Label(this, "Mode", 40, 84);
    cbxMode = FormKit::DropDownList(this, "cbxMode", 180, 80, 140);
    ckAlarm = FormKit::CheckBox(this, "ckAlarm", "", 16, 116, 17);
    FormKit::Label(this, "Alarm State", 40, 116);
    cbxAlarm = FormKit::DropDownList(this, "cbxAlarm", 180, 112, 140);
    FormKit::Label(this, "Current State", 40, 148);
    cbxCurrentState = FormKit::DropDownList(this, "cbxCurrentState", 180, 144, 140);
    cbxCurrentState->SetEnabled(false);
    // Stays hidden: it only keeps the falling threshold from the last successful read, for
    // btnSetClick to compare with.
    lbFalling = FormKit::Label(this, "", 330, 52);
    lbFalling->Name = "lbFalling";
    lbFalling->SetVisible(false);
    btnGet = FormKit::Button(this, "btnGet", "Refresh", 350, 16, 95);
    btnSet = FormKit::Button(this, "btnSet", "Set", 350, 48, 95);
    btnCheckAll = FormKit::Button(this, "btnCheckAll", "Check All", 350, 80, 95);
    btnClearCheck = FormKit::Button(this, "btnClearCheck", "Clear Checks", 350, 112, 95);
    btnClose = FormKit::Button(this, "btnClose", "Close", 350, 180, 95);
    ScaleDedicatedForm(this);

    // Every click on a check box recomputes whether Set is enabled.
    for (TCheckBox *box : {ckRising, ckFalling, ckAlarm, ckMode})
        box->OnClick = [this](TObject *S) { ChangeSetState(S); };
    btnGet->OnClick = [this](TObject *S) { btnGetClick(S); };
    btnSet->OnClick = [this](TObject *S) { btnSetClick(S); };
    btnClose->OnClick = [this](TObject *S) { btnCloseClick(S); };
    btnCheckAll->OnClick = [this](TObject *S) { btnCheckAllClick(S); };
    btnClearCheck->OnClick = [this](TObject *S) { btnClearCheckClick(S); };
    OnCloseQuery = [this](TObject *S, bool &CanClose) { FormCloseQuery(S, CanClose); };
    OnCreate = [this](TObject *S) { FormCreate(S); };
    DoCreate();
}

TRavelinCtrlForm::~TRavelinCtrlForm() { FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle); }

void TRavelinCtrlForm::FormCreate(TObject *)
{
    // Set stays disabled until ChangeSetState sees a checked box.
    btnSet->SetEnabled(false);
    try {
        Binder = new VtSNMPRequest2Edits(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibMgmtSecurity#18"), SVT_SV, 0);
        Binder->BindEdits(RisingItem, "%i{n20x100l3}", edtRising);
        Binder->BindEdits(FallingItem, "%i{n20x100l3}", edtFalling);
        Binder->BindComboBox(ModeItem, cbxMode);
        Binder->BindComboBox(AlarmItem, cbxAlarm);
        Binder->BindComboBox(4, cbxCurrentState);
        Binder->SetMessageTarget(stbStatus->Panels()->Items(0));
        // Saved once, right after binding; SendCheckedItems changes the access flags and every Set
        // restores them from here.
        SaveAccessFlags(Binder, SavedFlags);
        Binder->Mode = 0;
        // The first read fills the controls and lbFalling; a failure in it is reported inside
        // btnGetClick, so this catch only sees failures while building the binder.
        btnGetClick(this);
    } catch (const std::exception &e) {
        FormKit::SetPanelText(stbStatus, e.what());
    }
}

void TRavelinCtrlForm::FormCloseQuery(TObject *, bool &CanClose)
{
    FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle);
    CanClose = true;
}

void TRavelinCtrlForm::btnCloseClick(TObject *) { Close(); }

void TRavelinCtrlForm::btnGetClick(TObject *)
{
    // With no binder or a request still in flight, nothing is read.
    if (!Binder || Binder->Busy)
        return;
    try {
        Binder->Get();
        // The falling threshold as read: a Set compares the new one with it.
        lbFalling->SetCaption(edtFalling->Text());
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailure(Binder, nullptr, e.what(), false);
    }
}

void TRavelinCtrlForm::btnCheckAllClick(TObject *)
{
    for (TCheckBox *box : {ckRising, ckFalling, ckAlarm, ckMode})
        box->SetChecked(true);
}

void TRavelinCtrlForm::btnClearCheckClick(TObject *)
{
    for (TCheckBox *box : {ckRising, ckFalling, ckAlarm, ckMode})
        box->SetChecked(false);
}

void TRavelinCtrlForm::ChangeSetState(TObject *)
{
    // Enabled exactly while at least one of the four boxes is checked.
    btnSet->SetEnabled(ckRising->Checked() || ckFalling->Checked() || ckAlarm->Checked() || ckMode->Checked());
}

bool TRavelinCtrlForm::ValidateThresholds()
{
    // Only checked thresholds are tested, and the first bad one stops the Set before anything is
    // written.
    if (ckRising->Checked() && !InThresholdRange(ThresholdValue(edtRising->Text()))) {
        ShowMessage("Rising Threshold should between 20-100");
        return false;
    }
    if (ckFalling->Checked() && !InThresholdRange(ThresholdValue(edtFalling->Text()))) {
        ShowMessage("Falling Threshold should between 20-100");
        return false;
    }
    return true;
}

void TRavelinCtrlForm::btnSetClick(TObject *)
{
    // Validation comes before the binder test, so bad input is reported even when there is no
    // binder.
    if (!ValidateThresholds())
        return;
    if (!Binder || Binder->Busy)
        return;
    // Lowering both thresholds writes the falling one first, so that the device never holds a
    // falling threshold above the rising one. Before any read there is nothing to compare with:
    // the rising threshold goes first.
    if (ckRising->Checked() && ckFalling->Checked()) {
        // Example: last read falling 60, new falling 40, new rising 50. Since 40 < 60 the falling
        // one is written first, so falling 60 never sits above rising 50. An empty caption gives
        // -1 and keeps rising first.
        const long lastFalling = ThresholdValue(lbFalling->Caption());
        if (lastFalling >= 0 && ThresholdValue(edtFalling->Text()) < lastFalling)
            FallingFirst = true;
    }
    SendCheckedItems();
    // Puts back the flags saved in FormCreate, which SendCheckedItems left changed, before the
    // read that follows.
    RestoreAccessFlags(Binder, SavedFlags);
    btnGetClick(this);
    // Cleared so that the next Set decides the order afresh.
    FallingFirst = false;
}

void TRavelinCtrlForm::SendCheckedItems()
{
    VtSNMPVarList &items = Binder->Request->VarList;
    // Every writable field starts out of the request, so each SET below carries exactly one item.
    for (int item = RisingItem; item <= AlarmItem; ++item)
        items.Item(item)->Access = VtAccess::invalid;
    std::vector<int> order;
    if (FallingFirst) {
        if (ckFalling->Checked())
            order.push_back(FallingItem);
        if (ckRising->Checked())
            order.push_back(RisingItem);
    } else {
        if (ckRising->Checked())
            order.push_back(RisingItem);
        if (ckFalling->Checked())
            order.push_back(FallingItem);
    }
    // Mode and alarm always come after the thresholds, whatever their order.
    if (ckMode->Checked())
        order.push_back(ModeItem);
    if (ckAlarm->Checked())
        order.push_back(AlarmItem);
    try {
        for (int item : order) {
            items.Item(item)->Access = VtAccess::readwrite;
            Binder->Set(0, 1);
            // Taken out again at once, so no later SET resends this item.
            items.Item(item)->Access = VtAccess::invalid;
        }
    } catch (const std::exception &e) {
        // The SETs already done stay done; the caller puts the flags back and reads again, and
        // the refusal shown through the binder stays over that read's Ok.
        FormKit::ShowBinderFailure(Binder, nullptr, e.what(), true);
    }
}
