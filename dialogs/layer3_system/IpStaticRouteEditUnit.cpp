/*
 * Builds and checks the IPv4 route add dialog. Each activation resets the fields for the mode in
 * EditMode. Set runs that mode's checks, then has the table form's binder write the row and
 * closes; the binder is reached through the IpStaticRouteForm global, and the metric is left out
 * when it is empty. The checks stop at the first fault, show its message and focus that field, and
 * a refused Set keeps the dialog open.
 */
#include "dialogs/layer3_system/IpStaticRouteEditUnit.h"

#include "dialogs/common/TextValidators.h"
#include "dialogs/layer3_system/IPStaticRouteUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer3_system/L3FormParts.h"
#include "dialogs/layer3_system/L3TableParts.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TIpStaticRouteEditForm *IpStaticRouteEditForm = nullptr;

namespace {

// The metric's item number, counted from 0 and matching the fifth caption; WriteRowLeavingOutEmpty
// marks it invalid when MetricEdit is empty.
constexpr int itemMetric = 4;

using L3::Refuse;

}  // namespace

TIpStaticRouteEditForm::TIpStaticRouteEditForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "IpStaticRouteEditForm";
    SetCaption("Ip Static Route Edit");
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientWidth(290);
    SetClientHeight(230);

    const char *const captions[] = {"Destination", "Mask", "Bakeup State", "Next Hop", "Metric", "Status"};
    for (int i = 0; i < 6; ++i)
        FormKit::Label(this, captions[i], 16, 19 + 28 * i);
    DesEdit = FormKit::Edit(this, "DesEdit", 110, 16, 160);
    MaskEdit = FormKit::Edit(this, "MaskEdit", 110, 44, 160);
    BakeupComboBox = FormKit::DropDownList(this, "BakeupComboBox", 110, 72, 160);
    NextHopEdit = FormKit::Edit(this, "NextHopEdit", 110, 100, 160);
    MetricEdit = FormKit::Edit(this, "MetricEdit", 110, 128, 160);
    StatusComboBox = FormKit::DropDownList(this, "StatusComboBox", 110, 156, 160);
    SetButton = FormKit::Button(this, "SetButton", "Set", 55, 195);
    CloseButton = FormKit::Button(this, "CloseButton", "Close", 160, 195);

    SetButton->OnClick = [this](TObject *Sender) { SetButtonClick(Sender); };
    CloseButton->OnClick = [this](TObject *Sender) { CloseButtonClick(Sender); };
    OnActivate = [this](TObject *Sender) { FormActivate(Sender); };
    ScaleDedicatedForm(this);
}

TIpStaticRouteEditForm::~TIpStaticRouteEditForm()
{
    // Clears the global only when it still points here, so destroying another instance leaves it
    // alone.
    if (IpStaticRouteEditForm == this)
        IpStaticRouteEditForm = nullptr;
}

void TIpStaticRouteEditForm::FormActivate(TObject *)
{
    // Runs on every activation, so each showing starts from cleared fields; for the default route,
    // destination, mask and backup choice are fixed and disabled so they can't be typed over.
    if (EditMode == emDefaultRoute) {
        DesEdit->SetText("0.0.0.0");
        DesEdit->SetEnabled(false);
        MaskEdit->SetText("0.0.0.0");
        MaskEdit->SetEnabled(false);
        BakeupComboBox->SetItemIndex(0);  // primary
        BakeupComboBox->SetEnabled(false);
    } else {
        DesEdit->SetEnabled(true);
        MaskEdit->SetEnabled(true);
        DesEdit->SetText("");
        MaskEdit->SetText("");
    }
    NextHopEdit->SetText("");
    MetricEdit->SetText("");
    // The status is set and locked, so every write from this dialog carries status index 2.
    StatusComboBox->SetItemIndex(2);  // valid
    StatusComboBox->SetEnabled(false);
}

void TIpStaticRouteEditForm::CloseButtonClick(TObject *) { Close(); }

void TIpStaticRouteEditForm::SetButtonClick(TObject *)
{
    // A failed check returns before Close, leaving the typed values for correction.
    if (!(EditMode == emDefaultRoute ? CheckDefaultRoute() : CheckAddRoute()))
        return;
    TIpStaticRouteForm *table = IpStaticRouteForm;
    // The backup state is part of the route's key: without a choice nothing can be written.
    if (BakeupComboBox->ItemIndex() < 0) {
        if (table)
            FormKit::AddMemoLine(table->Memo1, "Bakeup State should be Set");
    } else if (table && table->Binder) {
        // A failed write is reported in the table's memo; the dialog closes either way.
        L3::WriteRowLeavingOutEmpty(table->Binder, SavedAccessFlags, MetricEdit, itemMetric, table->Memo1);
    }
    Close();
}

bool TIpStaticRouteEditForm::IsClassfulMask(const std::string &Mask)
{
    if (Mask == "255.0.0.0" || Mask == "255.255.0.0" || Mask == "255.255.255.0" || Mask == "255.255.255.255")
        return true;
    ShowMessage("Please input a valid mask");
    return false;
}

bool TIpStaticRouteEditForm::CheckNextHopAndMetric()
{
    const std::string hop = NextHopEdit->Text();
    if (hop.empty())
        return Refuse("Next Hop should be Set", NextHopEdit);
    if (hop.size() > 16)
        return Refuse("Next Hop should be 16 bit", NextHopEdit);
    if (hop == "0.0.0.0")
        return Refuse("Next Hop can not be 0.0.0.0", NextHopEdit);
    // Compared as text with the managed device's address, so only an identical spelling is caught.
    if (hop == L3::DeviceAddress())
        return Refuse("Next Hop can not be itself", NextHopEdit);
    if (!IsValidIpText(hop)) {
        FormKit::FocusIfEnabled(NextHopEdit);
        return false;
    }
    return L3::CheckOptionalMetric(MetricEdit);
}

bool TIpStaticRouteEditForm::CheckAddRoute()
{
    const std::string dest = DesEdit->Text();
    if (dest.empty())
        return Refuse("Destination Ip should be Set!", DesEdit);
    if (dest.size() > 16)
        return Refuse("Ip should be 16 bit", DesEdit);
    // OK closes the dialog with nothing written, since false is still returned; Cancel keeps it
    // open with the focus on the destination.
    if (dest == "0.0.0.0") {
        // The box is titled with the application's title, or with the executable's name when
        // Application is null.
        const int answer = MessageBox(this,
                                      "If you want to add a default route which Destination ip and Mask both are "
                                      "0.0.0.0, you should use Add Default Route button. If not, you can not add a "
                                      "static route with 0.0.0.0 as Mask. Do you want to add a defaut route?",
                                      Application ? Application->Title : ExeFileName(), MB_OKCANCEL);
        if (answer == IDOK)
            Close();
        else
            FormKit::FocusIfEnabled(DesEdit);
        return false;
    }
    if (dest == "255.255.255.255")
        return Refuse("Destination ip can not be 255.255.255.255", DesEdit);
    if (!IsValidIpText(dest)) {
        FormKit::FocusIfEnabled(DesEdit);
        return false;
    }
    const std::string mask = MaskEdit->Text();
    if (mask.empty())
        return Refuse("Mask should be Set", MaskEdit);
    if (mask.size() > 16)
        return Refuse("Ip should be 16 bit", MaskEdit);
    // IsClassfulMask shows its own message, so only the focus moves here.
    if (!IsClassfulMask(mask)) {
        FormKit::FocusIfEnabled(MaskEdit);
        return false;
    }
    return CheckNextHopAndMetric();
}

// FormActivate fixes the default route's destination and mask, so only next hop and metric are
// checked.
bool TIpStaticRouteEditForm::CheckDefaultRoute() { return CheckNextHopAndMetric(); }
