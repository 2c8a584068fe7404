#include "dialogs/security/EnableMethodListUnit.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"


TEnableMethodForm *EnableMethodForm = nullptr;

namespace {

const TMethodListTexts EnableTexts = {
    "MibMgmtSecurity#14",
    "Enable MethodList Name must be set.",
    "Has already a record with the same Enable MethodList Name. Please Change Enable MethodList Name.",
    true,
};

}  // namespace

TEnableMethodForm::TEnableMethodForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "EnableMethodForm";
    SetBounds(0, 0, 680, 500);
    SetPosition(poMainFormCenter);
    StatusBar1 = FormKit::StatusBar(this, "StatusBar1", 1);
    // The list above, the edits in a panel of fixed height below it.
    EditPanel = FormKit::Panel(this, "EditPanel", alBottom, 236);
    ListView1 = FormKit::ListView(this, "ListView1", alClient);

    FormKit::Label(EditPanel, "Enable MethodList Name", 8, 12);
    NameEdit = FormKit::Edit(EditPanel, "NameEdit", 180, 8, 140);
    TComboBox **types[4] = {&Type1ComboBox, &Type2ComboBox, &Type3ComboBox, &Type4ComboBox};
    TEdit **groups[4] = {&ServerGroupEdit1, &ServerGroupEdit2, &ServerGroupEdit3, &ServerGroupEdit4};
    const char *typeCaptions[4] = {"Enable Method1 Type", "Enable Method2 Type", "Enable Method3Type",
                                   "Enable Method4 Type"};
    for (int k = 0; k < 4; ++k) {
        const int top = 40 + 28 * k;
        const std::string n = std::to_string(k + 1);
        FormKit::Label(EditPanel, typeCaptions[k], 8, top + 4);
        *types[k] = FormKit::DropDownList(EditPanel, "Type" + n + "ComboBox", 180, top, 140);
        FormKit::Label(EditPanel, "Enable Method" + n + " Server Group", 336, top + 4);
        *groups[k] = FormKit::Edit(EditPanel, "ServerGroupEdit" + n, 520, top, 140);
    }
    FormKit::Label(EditPanel, "Row Status", 8, 156);
    RowComboBox = FormKit::DropDownList(EditPanel, "RowComboBox", 180, 152, 140);
    GetButton = FormKit::Button(EditPanel, "GetButton", "Refresh", 180, 196);
    EditButton = FormKit::Button(EditPanel, "EditButton", "Edit", 265, 196);
    AddButton = FormKit::Button(EditPanel, "AddButton", "Add", 350, 196);
    DeleteButton = FormKit::Button(EditPanel, "DeleteButton", "Delete", 435, 196);
    StaticText1 = FormKit::StaticText(EditPanel, "StaticText1", "0", 530, 200);
    ScaleDedicatedForm(this);

    GetButton->OnClick = [this](TObject *S) { GetButtonClick(S); };
    EditButton->OnClick = [this](TObject *S) { EditButtonClick(S); };
    AddButton->OnClick = [this](TObject *S) { AddButtonClick(S); };
    DeleteButton->OnClick = [this](TObject *S) { DeleteButtonClick(S); };
    ListView1->OnClick = [this](TObject *S) { ListView1Click(S); };
    ListView1->OnChange = [this](TObject *S, TListItem *I, TItemChange C) { ListView1Change(S, I, C); };
    Type1ComboBox->OnChange = [this](TObject *S) { Type1ComboBoxChange(S); };
    Type2ComboBox->OnChange = [this](TObject *S) { Type2ComboBoxChange(S); };
    Type3ComboBox->OnChange = [this](TObject *S) { Type3ComboBoxChange(S); };
    Type4ComboBox->OnChange = [this](TObject *S) { Type4ComboBoxChange(S); };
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
    c.NameEdit = NameEdit;
    for (int k = 0; k < 4; ++k) {
        c.TypeCombo[k] = *types[k];
        c.ServerGroupEdit[k] = *groups[k];
    }
    c.RowComboBox = RowComboBox;
    Lists = std::make_unique<TMethodListEditor>(c, EnableTexts);

    OnCreate = [this](TObject *S) { FormCreate(S); };
    DoCreate();
}

TEnableMethodForm::~TEnableMethodForm() { Lists.reset(); }

void TEnableMethodForm::FormCreate(TObject *) { Lists->Create(); }
void TEnableMethodForm::FormClose(TObject *, TCloseAction &) { Lists->Close(); }
void TEnableMethodForm::GetButtonClick(TObject *) { Lists->Refresh(); }
void TEnableMethodForm::EditButtonClick(TObject *) { Lists->Edit(); }
void TEnableMethodForm::AddButtonClick(TObject *) { Lists->Add(); }
void TEnableMethodForm::DeleteButtonClick(TObject *) { Lists->Delete(); }
void TEnableMethodForm::ListView1Click(TObject *) { Lists->ListClick(); }
void TEnableMethodForm::ListView1Change(TObject *, TListItem *, TItemChange) { Lists->ListChange(); }
void TEnableMethodForm::Type1ComboBoxChange(TObject *) { Lists->TypeChange(0); }
void TEnableMethodForm::Type2ComboBoxChange(TObject *) { Lists->TypeChange(1); }
void TEnableMethodForm::Type3ComboBoxChange(TObject *) { Lists->TypeChange(2); }
void TEnableMethodForm::Type4ComboBoxChange(TObject *) { Lists->TypeChange(3); }
bool TEnableMethodForm::IsMethodOrderEffective() { return Lists->IsMethodOrderEffective(); }
void TEnableMethodForm::ExcludeIneffectiveMethods() { Lists->ExcludeIneffectiveMethods(); }
void TEnableMethodForm::ClearMethodEdits() { Lists->ClearMethodEdits(); }
