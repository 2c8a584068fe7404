/*
 * Shows the RMON probe's capabilities, revisions and reset control, read through a binder over the
 * catalogue rows "MibProbeConfig#1". The capabilities line shows a fixed text set in the
 * constructor. The device's own value is bound to a hidden edit, so reads never change what is
 * shown. Refresh reads again, and Set writes the binder's values.
 */
#include "dialogs/layer3_system/ProbeBasicInformationFormUnit.h"

#include <exception>

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibCatalogue.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TProbeBasicInformationForm *ProbeBasicInformationForm = nullptr;
// Assigned each time a form of this type is constructed.
std::string ProbeCapabilitiesText;

namespace {

// Wide enough for the whole capabilities list in one line.
TStaticText *ValueText(TWinControl *Parent, const std::string &Name, int Top)
{
    // At left 140 and width 360, the text ends at 500. This fits in the 520 pixels left of the
    // 100-pixel button panel in the 620-wide client area.
    TStaticText *text = FormKit::CountText(Parent, Name, 140, Top, 360);
    text->SetAlignment(taLeftJustify);
    return text;
}

}  // namespace

TProbeBasicInformationForm::TProbeBasicInformationForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "ProbeBasicInformationForm";
    SetCaption("Probe Basic Information");
    SetPosition(poMainFormCenter);
    SetClientWidth(620);
    SetClientHeight(180);

    Panel1 = FormKit::Panel(this, "Panel1", alRight, 100);
    btnGet = FormKit::Button(Panel1, "btnGet", "Refresh", 12, 12);
    btnSet = FormKit::Button(Panel1, "btnSet", "Set", 12, 44);
    Panel2 = FormKit::Panel(this, "Panel2", alClient, 0);
    StatusBar1 = FormKit::StatusBar(Panel2, "StatusBar1", 0);
    const char *const captions[] = {"Capabilities", "Software Revision", "Hardware Revision", "Reset Control"};
    for (int i = 0; i < 4; ++i)
        FormKit::Label(Panel2, captions[i], 16, 19 + 30 * i);
    stCap = ValueText(Panel2, "stCap", 16);
    stSoftware = ValueText(Panel2, "stSoftware", 46);
    stHardware = ValueText(Panel2, "stHardware", 76);
    cbxReset = FormKit::DropDownList(Panel2, "cbxReset", 140, 106, 150);
    edtCap = FormKit::Edit(Panel2, "edtCap", 300, 106, 100);
    edtCap->SetVisible(false);

    btnGet->OnClick = [this](TObject *Sender) { btnGetClick(Sender); };
    btnSet->OnClick = [this](TObject *Sender) { btnSetClick(Sender); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    ScaleDedicatedForm(this);
    // FormCreate runs here and its Get fills the bound controls. stCap is not bound, so the
    // caption set after this line stays.
    DoCreate();
    ProbeCapabilitiesText = "etherStats,historyControl,etherHistory,alarm,event,probeConfig";
    stCap->SetCaption(ProbeCapabilitiesText);
}

TProbeBasicInformationForm::~TProbeBasicInformationForm()
{
    FormKit::DetachAndFreeBinder(Binder);
    if (ProbeBasicInformationForm == this)
        ProbeBasicInformationForm = nullptr;
}

void TProbeBasicInformationForm::FormCreate(TObject *)
{
    try {
        Binder = new VtSNMPRequest2Edits(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibProbeConfig#1"), SVT_SV, 0);
        Binder->Mode = 0;
        // The device's capabilities value lands in the hidden edit, not in stCap.
        Binder->BindEdits(0, "%s", edtCap);
        Binder->BindStaticText(1, stSoftware);
        Binder->BindStaticText(2, stHardware);
        Binder->BindComboBox(3, cbxReset);
        Binder->SetMessageTarget(StatusBar1);
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(Binder, StatusBar1, e.what(), false);
    }
}

void TProbeBasicInformationForm::btnGetClick(TObject *)
{
    // Binder stays null when creating it in FormCreate threw.
    if (!Binder)
        return;
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(Binder, StatusBar1, e.what(), false);
    }
}

void TProbeBasicInformationForm::btnSetClick(TObject *)
{
    // Failures go to the status bar and the form stays as it was.
    if (!Binder)
        return;
    try {
        // Only the reset control is writable; no question asked, whatever is chosen.
        Binder->Set(1, 1);
    } catch (const std::exception &e) {
        FormKit::ShowBinderFailureText(Binder, StatusBar1, e.what(), true);
    }
}
