/*
 * Adds one static IPv6 neighbour through the table form's binder, whose bound controls are this
 * dialog's edits and type combo. Each activation resets the dialog to a fixed interface index and
 * the static type, with empty address and MAC. Set then checks both texts, writes through the
 * table's binder and reads the table back. The table form creates this dialog, and nothing is
 * written unless that form and its binder exist.
 */
#include "dialogs/layer3_system/ARPIPV6ControlFormEditUnit.h"

#include <exception>
#include <string>

#include "dialogs/common/TextValidators.h"
#include "dialogs/layer3_system/ARPIPV6ControlFormUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TARPIPv6ControlEditForm *ARPIPv6ControlEditForm = nullptr;

namespace {

// Static neighbours are kept on the device's one IPv6 interface.
const char *const NeighbourIfIndex = "5121";

using L3::Refuse;

}  // namespace

TARPIPv6ControlEditForm::TARPIPv6ControlEditForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "ARPIPv6ControlEditForm";
    SetCaption("IPV6 ARP Control Edit");
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientWidth(380);
    SetClientHeight(175);

    const char *const captions[] = {"Index", "IPV6 Address", "MAC Address", "Type"};
    // Each label sits 3 pixels below its edit: for i = 2 the label's top is 19 + 56 = 75, against
    // 72 for edtMac.
    for (int i = 0; i < 4; ++i)
        FormKit::Label(this, captions[i], 16, 19 + 28 * i);
    edtIndex = FormKit::Edit(this, "edtIndex", 100, 16, 260);
    edtAddress = FormKit::Edit(this, "edtAddress", 100, 44, 260);
    edtMac = FormKit::Edit(this, "edtMac", 100, 72, 260);
    cbxType = FormKit::DropDownList(this, "cbxType", 100, 100, 260);
    cbxType->SetEnabled(false);
    btnSet = FormKit::Button(this, "btnSet", "Set", 100, 140);
    btnClose = FormKit::Button(this, "btnClose", "Close", 205, 140);

    btnSet->OnClick = [this](TObject *Sender) { btnSetClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
    OnActivate = [this](TObject *Sender) { FormActivate(Sender); };
    ScaleDedicatedForm(this);
}

TARPIPv6ControlEditForm::~TARPIPv6ControlEditForm()
{
    // The shared pointer is cleared only while it still names this dialog, so a newer instance is
    // not lost.
    if (ARPIPv6ControlEditForm == this)
        ARPIPv6ControlEditForm = nullptr;
}

void TARPIPv6ControlEditForm::FormActivate(TObject *)
{
    // This runs on every activation, so a dialog reopened after the table's delete has set the
    // type to invalid writes a static entry again.
    cbxType->SetItemIndex(3);  // static
    cbxType->SetEnabled(false);
    edtIndex->SetText(NeighbourIfIndex);
    edtIndex->SetEnabled(false);
    edtAddress->SetText("");
    edtMac->SetText("");
}

void TARPIPv6ControlEditForm::btnCloseClick(TObject *) { Close(); }

bool TARPIPv6ControlEditForm::CheckNeighbour()
{
    // Address is checked before MAC. The first failure focuses its edit and returns false, so
    // nothing is written.
    if (edtAddress->Text().empty())
        return Refuse("Please Set IPV6Address", edtAddress);
    if (!IsValidHexText(edtAddress->Text(), 32, "Please input a valid IPv6 address")) {
        FormKit::FocusIfEnabled(edtAddress);
        return false;
    }
    if (edtMac->Text().empty())
        return Refuse("Please Set MAC Address", edtMac);
    if (!IsValidMacText(edtMac->Text())) {
        FormKit::FocusIfEnabled(edtMac);
        return false;
    }
    return true;
}

void TARPIPv6ControlEditForm::btnSetClick(TObject *)
{
    if (!CheckNeighbour())
        return;
    TARPIPV6ControlForm *table = ARPIPV6ControlForm;
    if (table && table->Binder) {
        try {
            // The Get right after the write re-reads the table so the list shows the new entry. If
            // either call throws, the failure goes to the table form's memo.
            table->Binder->Set(0, 1);
            table->Binder->Get();
        } catch (const std::exception &e) {
            FormKit::ShowBinderFailureText(table->Binder, table->Memo1, e.what(), table->Binder->Operation == 1);
        }
    }
    // The dialog closes after a write or a failure, and also when the table form or its binder is
    // missing.
    Close();
}
