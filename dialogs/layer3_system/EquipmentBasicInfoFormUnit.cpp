/*
 * A window showing the equipment's capacity text and its stack mode. One binder, bound only to the
 * stack-mode combo box, reads catalogue rows into it; Refresh reads again and shows any error
 * through the binder. The Set button is created but hidden, and it has no click handler assigned
 * here. Closing the window calls the device context's unit-info menu hook when one is set.
 */
#include "dialogs/layer3_system/EquipmentBasicInfoFormUnit.h"

#include <exception>

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "device_context/DeviceContext.h"
#include "mib_catalogue/MibCatalogue.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

// Cleared by the destructor only when it still points at this instance.
TEquipmentBasicInfoForm *EquipmentBasicInfoForm = nullptr;

TEquipmentBasicInfoForm::TEquipmentBasicInfoForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "EquipmentBasicInfoForm";
    SetCaption("Equiment Basic Information");
    SetPosition(poMainFormCenter);
    SetClientWidth(470);
    SetClientHeight(220);

    Panel1 = FormKit::Panel(this, "Panel1", alRight, 100);
    BitBtn1 = new TBitBtn(this);
    BitBtn1->Name = "BitBtn1";
    BitBtn1->SetParent(Panel1);
    BitBtn1->SetCaption("Refresh");
    BitBtn1->SetBounds(12, 12, 75, 25);
    bbtnSet = new TBitBtn(this);
    bbtnSet->Name = "bbtnSet";
    bbtnSet->SetParent(Panel1);
    bbtnSet->SetCaption("Set");
    bbtnSet->SetBounds(12, 44, 75, 25);

    Panel2 = FormKit::Panel(this, "Panel2", alClient, 0);
    Panel3 = FormKit::Panel(Panel2, "Panel3", alBottom, 80);
    Memo1 = FormKit::Memo(Panel3, "Memo1", alClient, 80);
    Panel4 = FormKit::Panel(Panel2, "Panel4", alClient, 0);
    Label1 = FormKit::Label(Panel4, "Equipment Capacity", 16, 19);
    Edit1 = FormKit::Edit(Panel4, "Edit1", 140, 16, 210);
    // Layout text. FormCreate replaces it only once the first Get returns.
    Edit1->SetText("Fan, Redundant Power and Stacking");
    Label5 = FormKit::Label(Panel4, "Stack Mode", 16, 49);
    cbxStackMode = FormKit::DropDownList(Panel4, "cbxStackMode", 140, 46, 210);
    // The combo box shows the value read from the device but cannot be changed by the user.
    cbxStackMode->SetEnabled(false);
    // Kept in the layout, never shown nor bound.
    const char *const unused[] = {"Max Supported Units", "Number Of Unit", "Stacking Version"};
    for (int i = 0; i < 3; ++i) {
        FormKit::Label(Panel4, unused[i], 16, 79 + 30 * i)->SetVisible(false);
        // These edits get an empty name. The three hidden rows sit 30 pixels apart, at label
        // heights 79, 109 and 139.
        FormKit::Edit(Panel4, std::string(), 140, 76 + 30 * i, 210)->SetVisible(false);
    }

    BitBtn1->OnClick = [this](TObject *Sender) { BitBtn1Click(Sender); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    ScaleDedicatedForm(this);
    // Runs FormCreate, so the binder exists from here on. The Set button settings below apply
    // after it.
    DoCreate();
    bbtnSet->SetEnabled(true);
    // Enabled but invisible, so it can never be clicked.
    bbtnSet->SetVisible(false);
}

TEquipmentBasicInfoForm::~TEquipmentBasicInfoForm()
{
    // Frees the binder before the controls it is bound to go away.
    FormKit::DetachAndFreeBinder(Binder);
    if (EquipmentBasicInfoForm == this)
        EquipmentBasicInfoForm = nullptr;
}

void TEquipmentBasicInfoForm::FormCreate(TObject *)
{
    // A failing first read is left to the application's exception display; Edit1 then keeps its
    // layout text.
    Binder = new VtSNMPRequest2Edits(this);
    Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibEquipment#4"), SVT_SV, 0);
    Binder->Mode = 0;
    // Only item 1 of the var list is bound, to the stack-mode combo box.
    Binder->BindComboBox(1, cbxStackMode);
    Binder->SetMessageTarget(Memo1);
    Binder->Get();
    Edit1->SetText("Fan, Redundant Power");
}

void TEquipmentBasicInfoForm::BitBtn1Click(TObject *)
{
    // Refresh does nothing without a binder. Read errors go to the binder's own result display.
    if (!Binder)
        return;
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        Binder->ShowResult(e.what());
    }
}

void TEquipmentBasicInfoForm::FormClose(TObject *, TCloseAction &)
{
    // The hook is optional, so it is called only when set. Action is left unchanged, so the
    // default close action applies.
    if (DeviceContext.UpdateUnitInfoMenuState)
        DeviceContext.UpdateUnitInfoMenuState();
}
