#include "dialogs/layer3_system/NewBootpCtrlFormUnit.h"

#include <exception>

#include "dialogs/layer3_system/BOOTCtrlTableFormUnit.h"
#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "dialogs/common/TextValidators.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TNewBootpCtrlForm *NewBootpCtrlForm = nullptr;

namespace {

// The device relays to at most this many servers per interface.
constexpr int ServersPerInterface = 4;

}  // namespace

TNewBootpCtrlForm::TNewBootpCtrlForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "NewBootpCtrlForm";
    SetCaption("New DHCP Ctrl Entry");
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientWidth(300);
    SetClientHeight(120);

    FormKit::Label(this, "Interface Name", 16, 19);
    Edit1 = FormKit::Edit(this, "Edit1", 120, 16, 160);
    FormKit::Label(this, "DHCP Server IP", 16, 47);
    Edit2 = FormKit::Edit(this, "Edit2", 120, 44, 160);
    DeleteBtn = FormKit::BitButton(this, "DeleteBtn", "Set", 60, 84);
    BitBtn1 = FormKit::BitButton(this, "BitBtn1", "Close", 165, 84);

    DeleteBtn->OnClick = [this](TObject *Sender) { DeleteBtnClick(Sender); };
    BitBtn1->OnClick = [this](TObject *Sender) { BitBtn1Click(Sender); };
    OnActivate = [this](TObject *Sender) { FormActivate(Sender); };
    ScaleDedicatedForm(this);
}

TNewBootpCtrlForm::~TNewBootpCtrlForm()
{
    if (NewBootpCtrlForm == this)
        NewBootpCtrlForm = nullptr;
}

void TNewBootpCtrlForm::FormActivate(TObject *)
{
    // A completed read leaves the bound edits disabled.
    Edit1->SetEnabled(true);
    Edit2->SetEnabled(true);
    Edit1->SetText("");
    Edit2->SetText("");
}

void TNewBootpCtrlForm::BitBtn1Click(TObject *) { Close(); }

void TNewBootpCtrlForm::DeleteBtnClick(TObject *)
{
    TBOOTCtrlTableForm *table = BOOTCtrlTableForm;
    if (!table)
        return;
    // The server is part of the row key: a text that is no address would make a row under a cut key.
    // Said over this dialog, where the user is typing: the table's memo lies behind it.
    if (!IsDottedQuadText(Edit2->Text())) {
        FormKit::ShowWarning(this, "Please input a valid ip");
        return;
    }
    try {
        // Counted over the rows as last read, names compared exactly.
        int servers = 0;
        TListItems *rows = table->ListView1->Items();
        for (int i = 0; i < rows->Count(); ++i) {
            if (rows->Items(i)->Caption() != Edit1->Text())
                continue;
            if (++servers >= ServersPerInterface) {
                FormKit::ShowWarning(this, "One interface can support four bootp servers at most.");
                return;
            }
        }
        if (!table->Binder)
            return;
        table->ComboBox1->SetItemIndex(2);  // valid
        table->Binder->Set(1, 1);
        Edit1->SetText("");
        Edit2->SetText("");
        Close();
    } catch (const std::exception &e) {
        // Nothing was sent: the dialog stays open with what was typed, and says why over itself;
        // the memo behind it keeps the line.
        FormKit::ShowBinderFailure(table->Binder, table->Memo1, e.what(), true);
        FormKit::ShowWarning(this, e.what());
    }
}
