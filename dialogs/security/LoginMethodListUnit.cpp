#include "dialogs/security/LoginMethodListUnit.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "main_window/MainUnit.h"


TLoginMethodListForm *LoginMethodListForm = nullptr;

namespace {

const TMethodListTexts LoginTexts = {
    "MibMgmtSecurity#11",
    "AAC Login Method List Name must be set.",
    "Has already a record with the same Login Method List Name. Please Change Login Method List Name.",
    false,
};

}  // namespace

TLoginMethodListForm::TLoginMethodListForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "LoginMethodListForm";
    SetBounds(0, 0, 680, 500);
    SetPosition(poMainFormCenter);
    StatusBar1 = FormKit::StatusBar(this, "StatusBar1", 1);
    // The list in a panel of fixed height above, the edits fill the rest.
    ListPanel = FormKit::Panel(this, "ListPanel", alTop, 220);
    ListView1 = FormKit::ListView(ListPanel, "ListView1", alClient);
    TPanel *edits = FormKit::Panel(this, "EditPanel", alClient, 0);

    FormKit::Label(edits, "AAC Login Method List Name", 8, 12);
    ListnameEdit = FormKit::Edit(edits, "ListnameEdit", 180, 8, 140);
    TComboBox **types[4] = {&ComboBoxType1, &ComboBoxType2, &ComboBoxType3, &ComboBoxType4};
    TEdit **groups[4] = {&Server1Edit, &Server2Edit, &Server3Edit, &Server4Edit};
    for (int k = 0; k < 4; ++k) {
        const int top = 40 + 28 * k;
        const std::string n = std::to_string(k + 1);
        FormKit::Label(edits, "Method" + n + " Type", 8, top + 4);
        *types[k] = FormKit::DropDownList(edits, "ComboBoxType" + n, 180, top, 140);
        FormKit::Label(edits, "Method" + n + " Server Group", 336, top + 4);
        *groups[k] = FormKit::Edit(edits, "Server" + n + "Edit", 520, top, 140);
    }
    FormKit::Label(edits, "Row Status", 8, 156);
    RowComboBox = FormKit::DropDownList(edits, "RowComboBox", 180, 152, 140);
    GetButton = FormKit::Button(edits, "GetButton", "Refresh", 180, 196);
    EditButton = FormKit::Button(edits, "EditButton", "Edit", 265, 196);
    AddButton = FormKit::Button(edits, "AddButton", "Add", 350, 196);
    DeleteButton = FormKit::Button(edits, "DeleteButton", "Delete", 435, 196);
    StaticText1 = FormKit::StaticText(edits, "StaticText1", "0", 530, 200);
    ScaleDedicatedForm(this);

    GetButton->OnClick = [this](TObject *S) { GetButtonClick(S); };
    EditButton->OnClick = [this](TObject *S) { EditButtonClick(S); };
    AddButton->OnClick = [this](TObject *S) { AddButtonClick(S); };
    DeleteButton->OnClick = [this](TObject *S) { DeleteButtonClick(S); };
    ListView1->OnClick = [this](TObject *S) { ListView1Click(S); };
    ListView1->OnChange = [this](TObject *S, TListItem *I, TItemChange C) { ListView1Change(S, I, C); };
    ComboBoxType1->OnChange = [this](TObject *S) { ComboBoxType1Change(S); };
    ComboBoxType2->OnChange = [this](TObject *S) { ComboBoxType2Change(S); };
    ComboBoxType3->OnChange = [this](TObject *S) { ComboBoxType3Change(S); };
    ComboBoxType4->OnChange = [this](TObject *S) { ComboBoxType4Change(S); };
    OnClose = [this](TObject *S, TCloseAction &A) { FormClose(S, A); };

    TMethodListControls c;
    c.Form = this;
    c.ListView = ListView1;
    c.Counter = StaticText1;
    c.GetButton = GetButton;
    c.EditButton = EditButton;
    c.AddButton = AddButton;
    c.DeleteButton = DeleteButton;
    c.StatusBar = StatusBar1;
    c.NameEdit = ListnameEdit;
    for (int k = 0; k < 4; ++k) {
        c.TypeCombo[k] = *types[k];
        c.ServerGroupEdit[k] = *groups[k];
    }
    c.RowComboBox = RowComboBox;
    Lists = std::make_unique<TMethodListEditor>(c, LoginTexts);

    OnCreate = [this](TObject *S) { FormCreate(S); };
    DoCreate();
}

TLoginMethodListForm::~TLoginMethodListForm() { Lists.reset(); }

void TLoginMethodListForm::FormCreate(TObject *)
{
    if (MainForm)
        SetCaption("Login Method List: " + MainForm->DeviceIP);
    Lists->Create();
}

void TLoginMethodListForm::FormClose(TObject *, TCloseAction &) { Lists->Close(); }
void TLoginMethodListForm::GetButtonClick(TObject *) { Lists->Refresh(); }
void TLoginMethodListForm::EditButtonClick(TObject *) { Lists->Edit(); }
void TLoginMethodListForm::AddButtonClick(TObject *) { Lists->Add(); }
void TLoginMethodListForm::DeleteButtonClick(TObject *) { Lists->Delete(); }
void TLoginMethodListForm::ListView1Click(TObject *) { Lists->ListClick(); }
void TLoginMethodListForm::ListView1Change(TObject *, TListItem *, TItemChange) { Lists->ListChange(); }
void TLoginMethodListForm::ComboBoxType1Change(TObject *) { Lists->TypeChange(0); }
void TLoginMethodListForm::ComboBoxType2Change(TObject *) { Lists->TypeChange(1); }
void TLoginMethodListForm::ComboBoxType3Change(TObject *) { Lists->TypeChange(2); }
void TLoginMethodListForm::ComboBoxType4Change(TObject *) { Lists->TypeChange(3); }
bool TLoginMethodListForm::IsMethodOrderEffective() { return Lists->IsMethodOrderEffective(); }
void TLoginMethodListForm::ExcludeIneffectiveMethods() { Lists->ExcludeIneffectiveMethods(); }
void TLoginMethodListForm::ClearMethodEdits() { Lists->ClearMethodEdits(); }
