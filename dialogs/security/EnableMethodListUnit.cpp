/*
 * The enable method list form. It lays out the list, an edit panel (name, four method types, four
 * server groups, row status) and the shared AAA buttons. It then hands those controls, with the
 * catalogue table and messages, to a TMethodListEditor. Each event handler only forwards to that
 * editor; the four type combos pass indexes 0 to 3. Reading, writing, checking and enabling are
 * therefore the editor's work, driven from create to close through these forwarders.
 */
#include "dialogs/security/EnableMethodListUnit.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"


TEnableMethodForm *EnableMethodForm = nullptr;

namespace {

// The editor's texts: the catalogue table, the refusal for an empty name and the refusal for a
// name already listed.
const TMethodListTexts EnableTexts = {
    "MibMgmtSecurity#14",
    "Enable MethodList Name must be set.",
    "Has already a record with the same Enable MethodList Name. Please Change Enable MethodList Name.",
    true,
};

// Labels and control names in method order; entry N of each group belongs to slot N of the same
// group in the constructor.
const TMethodListLayout EnableLayout = {
    "Enable MethodList Name",
    "NameEdit",
    {"Enable Method1 Type", "Enable Method2 Type", "Enable Method3Type", "Enable Method4 Type"},
    {"Type1ComboBox", "Type2ComboBox", "Type3ComboBox", "Type4ComboBox"},
    {"Enable Method1 Server Group", "Enable Method2 Server Group", "Enable Method3 Server Group",
     "Enable Method4 Server Group"},
    {"ServerGroupEdit1", "ServerGroupEdit2", "ServerGroupEdit3", "ServerGroupEdit4"},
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

    // These are addresses of the member pointers. PlaceMethodListEdits fills the members through
    // them, and only after that are the members dereferenced below.
    const TMethodListSlots slots = {&NameEdit,
                                    {&Type1ComboBox, &Type2ComboBox, &Type3ComboBox, &Type4ComboBox},
                                    {&ServerGroupEdit1, &ServerGroupEdit2, &ServerGroupEdit3, &ServerGroupEdit4},
                                    &RowComboBox};
    PlaceMethodListEdits(EditPanel, EnableLayout, slots);
    PlaceAaaTableButtons(this, EditPanel, 180, 196);
    StaticText1 = FormKit::StaticText(EditPanel, "StaticText1", "0", 530, 200);
    ScaleDedicatedForm(this);

    HookAaaTableHandlers(this);
    Type1ComboBox->OnChange = [this](TObject *S) { Type1ComboBoxChange(S); };
    Type2ComboBox->OnChange = [this](TObject *S) { Type2ComboBoxChange(S); };
    Type3ComboBox->OnChange = [this](TObject *S) { Type3ComboBoxChange(S); };
    Type4ComboBox->OnChange = [this](TObject *S) { Type4ComboBoxChange(S); };
    // Made after the slots are filled and the combos hooked, and before DoCreate, because
    // FormCreate calls Lists->Create.
    Lists = std::make_unique<TMethodListEditor>(MethodListControls(this, slots), EnableTexts);

    OnCreate = [this](TObject *S) { FormCreate(S); };
    DoCreate();
}

// This body runs before TForm's destructor, so the editor goes while the controls it was given
// still exist.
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
