/*
 * Builds and checks the IPv6 route add dialog, where addresses and masks are typed as 32 hex
 * digits without separators. Each activation resets the fields for EditMode. Set checks them and,
 * once they pass, has the table form's binder write the row, leaving out the metric when it is
 * empty, then closes. A refused check keeps the dialog open with the faulty field focused.
 */
#include "dialogs/layer3_system/Ipv6StaticRouteEditUnit.h"

#include "dialogs/common/TextValidators.h"
#include "dialogs/layer3_system/Ipv6StaticRouteUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "dialogs/layer3_system/L3TableParts.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TIpv6StaticRouteEditForm *Ipv6StaticRouteEditForm = nullptr;

namespace {

// The metric's item number in the table binding: fourth, after destination, mask and next hop.
constexpr int itemMetric = 3;
const char *const AllZeros = "00000000000000000000000000000000";
const char *const BadIpv6 = "Please input a valid IPv6 address";

using L3::Refuse;

}  // namespace

TIpv6StaticRouteEditForm::TIpv6StaticRouteEditForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "Ipv6StaticRouteEditForm";
    SetCaption("Ipv6 Static Route Edit");
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientWidth(380);
    SetClientHeight(205);

    const char *const captions[] = {"Destination", "Mask", "Next Hop", "Metric", "Status"};
    for (int i = 0; i < 5; ++i)
        FormKit::Label(this, captions[i], 16, 19 + 28 * i);
    edtDst = FormKit::Edit(this, "edtDst", 100, 16, 260);
    edtMask = FormKit::Edit(this, "edtMask", 100, 44, 260);
    edtNextHop = FormKit::Edit(this, "edtNextHop", 100, 72, 260);
    edtMetric = FormKit::Edit(this, "edtMetric", 100, 100, 260);
    cbxStatus = FormKit::DropDownList(this, "cbxStatus", 100, 128, 260);
    // The status is never typed: FormActivate picks it and the table's delete sets it.
    cbxStatus->SetEnabled(false);
    btnSet = FormKit::Button(this, "btnSet", "Set", 100, 168);
    btnClose = FormKit::Button(this, "btnClose", "Close", 205, 168);

    btnSet->OnClick = [this](TObject *Sender) { btnSetClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
    OnActivate = [this](TObject *Sender) { FormActivate(Sender); };
    ScaleDedicatedForm(this);
}

TIpv6StaticRouteEditForm::~TIpv6StaticRouteEditForm()
{
    if (Ipv6StaticRouteEditForm == this)
        Ipv6StaticRouteEditForm = nullptr;
}

void TIpv6StaticRouteEditForm::FormActivate(TObject *)
{
    // Index 1 on each activation, so every add writes the same status; the table's delete picks 0
    // instead.
    cbxStatus->SetItemIndex(1);  // valid
    if (EditMode == emDefaultRoute) {
        edtDst->SetText(AllZeros);
        edtDst->SetEnabled(false);
        edtMask->SetText(AllZeros);
        edtMask->SetEnabled(false);
    } else {
        edtDst->SetText("");
        edtDst->SetEnabled(true);
        edtMask->SetText("");
        edtMask->SetEnabled(true);
    }
    edtNextHop->SetText("");
    edtMetric->SetText("");
}

void TIpv6StaticRouteEditForm::btnCloseClick(TObject *) { Close(); }

void TIpv6StaticRouteEditForm::btnSetClick(TObject *)
{
    if (!CheckIpv6Route())
        return;
    TIpv6StaticRouteForm *table = Ipv6StaticRouteForm;
    // Nothing is written when the table form or its binder is gone, but the dialog still closes.
    if (table && table->Binder)
        L3::WriteRowLeavingOutEmpty(table->Binder, SavedAccessFlags, edtMetric, itemMetric, table->Memo1);
    Close();
}

bool TIpv6StaticRouteEditForm::IsValidIpv6MaskText(const std::string &Mask)
{
    // Example: eight f's, one c and 23 zeros; the first loop stops at i = 8, the c moves i to 9,
    // and the zero loop reaches 32 with valid still true. A 1 anywhere after the f's fails the
    // last loop.
    bool valid = Mask.size() == 32;
    size_t i = 0;
    while (valid && i < Mask.size() && (Mask[i] == 'f' || Mask[i] == 'F'))
        ++i;
    if (valid && i < Mask.size() && std::string("eEcC80").find(Mask[i]) != std::string::npos)
        ++i;
    for (; valid && i < Mask.size(); ++i)
        valid = Mask[i] == '0';
    if (!valid)
        ShowMessage("Please input a valid Mask");
    return valid;
}

bool TIpv6StaticRouteEditForm::CheckIpv6Route()
{
    // The default route skips destination and mask, which FormActivate has filled and locked.
    if (EditMode != emDefaultRoute) {
        if (edtDst->Text().empty())
            return Refuse("Please Set Destination Address", edtDst);
        if (!IsValidHexText(edtDst->Text(), 32, BadIpv6)) {
            FormKit::FocusIfEnabled(edtDst);
            return false;
        }
        if (edtMask->Text().empty())
            return Refuse("Please Set Mask", edtMask);
        if (!IsValidIpv6MaskText(edtMask->Text())) {
            FormKit::FocusIfEnabled(edtMask);
            return false;
        }
    }
    const std::string hop = edtNextHop->Text();
    if (hop.empty())
        return Refuse("Please Set Next Hop Address", edtNextHop);
    if (!IsValidHexText(hop, 32, BadIpv6)) {
        FormKit::FocusIfEnabled(edtNextHop);
        return false;
    }
    // The next hop may not repeat the destination's exact text.
    if (hop == edtDst->Text())
        return Refuse("Duplicate IP address, Please input a valid Next Hop", edtNextHop);
    return L3::CheckOptionalMetric(edtMetric);
}
