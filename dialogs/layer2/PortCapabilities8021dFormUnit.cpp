/*
 * Shows the bridge port capabilities table through the counted-table helpers. The constructor
 * places the list, count, Refresh button and memo, and FormCreate opens CapabilitiesRequest over
 * them. Refresh reads again, and every change of a row rewrites the count. Close stops the binder
 * and frees the form, and the destructor frees the binder and clears the global pointer.
 */
#include "dialogs/layer2/PortCapabilities8021dFormUnit.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/layer2/CountedTableParts.h"
#include "dialogs/layer2/PortTableParts.h"
#include "mib_catalogue/MibQBridge.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TPortCapabilities8021dForm *PortCapabilities8021dForm = nullptr;

TPortCapabilities8021dForm::TPortCapabilities8021dForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "PortCapabilities8021dForm";
    LV_dot1dPortCapabilitiesEntry = PlaceCountedTable(this, "Port Capability Form", "LV_dot1dPortCapabilitiesEntry",
                                                      ST_Count, RefreshBtn);
    Memo1 = PlaceCountedTableMemo(this);

    LV_dot1dPortCapabilitiesEntry->OnChange = [this](TObject *Sender, TListItem *Item, TItemChange Change) {
        LV_dot1dPortCapabilitiesEntryChanging(Sender, Item, Change);
    };
    RefreshBtn->OnClick = [this](TObject *Sender) { RefreshBtnClick(Sender); };
    ScaleDedicatedForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TPortCapabilities8021dForm::~TPortCapabilities8021dForm()
{
    // The close handler only stops the binder; it is freed with the dialog.
    FormKit::StopAndFreeBinder(CapabilitiesRequest);
    // The global pointer is cleared only if it still points to this form.
    if (PortCapabilities8021dForm == this)
        PortCapabilities8021dForm = nullptr;
}

void TPortCapabilities8021dForm::FormCreate(TObject *)
{
    OpenCountedTable(this, CapabilitiesRequest, MibQBridge_6, LV_dot1dPortCapabilitiesEntry, ST_Count, Memo1);
}

void TPortCapabilities8021dForm::FormClose(TObject *, TCloseAction &Action)
{
    FormKit::StopBinder(CapabilitiesRequest);
    // caFree destroys the form after it closes, and the destructor then frees the stopped binder.
    Action = caFree;
}

void TPortCapabilities8021dForm::RefreshBtnClick(TObject *)
{
    RefreshCountedTable(CapabilitiesRequest, LV_dot1dPortCapabilitiesEntry, ST_Count, false);
}

void TPortCapabilities8021dForm::LV_dot1dPortCapabilitiesEntryChanging(TObject *, TListItem *, TItemChange)
{
    // The count is taken from the list on each change, so it follows the rows as they fill.
    ShowRowCount(ST_Count, LV_dot1dPortCapabilitiesEntry);
}
