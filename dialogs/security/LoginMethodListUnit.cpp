/*
 * The form only builds the layout and forwards events; a TMethodListEditor made from the form's
 * controls and LoginTexts does the reading, checking and writing. The constructor places the edits
 * through slots, which hold the addresses of the form's own fields. It then hooks the handlers and
 * builds Lists from those now-filled fields. Every handler after that calls into Lists, so Lists
 * has to exist before DoCreate runs FormCreate.
 */
#include "dialogs/security/LoginMethodListUnit.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "device_context/DeviceContext.h"


TLoginMethodListForm *LoginMethodListForm = nullptr;

namespace {

// Catalogue key, the two refusal messages and a flag, handed to TMethodListEditor as they stand.
const TMethodListTexts LoginTexts = {
    "MibMgmtSecurity#11",
    "AAC Login Method List Name must be set.",
    "Has already a record with the same Login Method List Name. Please Change Login Method List Name.",
    false,
};

// The label and control name for the list name, then four parallel arrays, one entry per method
// slot, in the order TypeChange numbers them.
const TMethodListLayout LoginLayout = {
    "AAC Login Method List Name",
    "ListnameEdit",
    {"Method1 Type", "Method2 Type", "Method3 Type", "Method4 Type"},
    {"ComboBoxType1", "ComboBoxType2", "ComboBoxType3", "ComboBoxType4"},
    {"Method1 Server Group", "Method2 Server Group", "Method3 Server Group", "Method4 Server Group"},
    {"Server1Edit", "Server2Edit", "Server3Edit", "Server4Edit"},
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

    // The addresses of the form's fields, which PlaceMethodListEdits fills; the four entries in
    // each array match the four in LoginLayout.
    const TMethodListSlots slots = {&ListnameEdit,
                                    {&ComboBoxType1, &ComboBoxType2, &ComboBoxType3, &ComboBoxType4},
                                    {&Server1Edit, &Server2Edit, &Server3Edit, &Server4Edit},
                                    &RowComboBox};
    PlaceMethodListEdits(edits, LoginLayout, slots);
    PlaceAaaTableButtons(this, edits, 180, 196);
    StaticText1 = FormKit::StaticText(edits, "StaticText1", "0", 530, 200);
    ScaleDedicatedForm(this);

    HookAaaTableHandlers(this);
    ComboBoxType1->OnChange = [this](TObject *S) { ComboBoxType1Change(S); };
    ComboBoxType2->OnChange = [this](TObject *S) { ComboBoxType2Change(S); };
    ComboBoxType3->OnChange = [this](TObject *S) { ComboBoxType3Change(S); };
    ComboBoxType4->OnChange = [this](TObject *S) { ComboBoxType4Change(S); };
    // Built last, after PlaceMethodListEdits has filled every slot, so MethodListControls reads
    // real control pointers.
    Lists = std::make_unique<TMethodListEditor>(MethodListControls(this, slots), LoginTexts);

    OnCreate = [this](TObject *S) { FormCreate(S); };
    DoCreate();
}

// Lists is released in the body, before the TForm base destroys the controls the editor refers to.
TLoginMethodListForm::~TLoginMethodListForm() { Lists.reset(); }

void TLoginMethodListForm::FormCreate(TObject *)
{
    // The caption takes the device address at creation time, before Lists->Create runs.
    SetCaption("Login Method List: " + DeviceContext.DeviceIP);
    Lists->Create();
}

void TLoginMethodListForm::FormClose(TObject *, TCloseAction &) { Lists->Close(); }
void TLoginMethodListForm::GetButtonClick(TObject *) { Lists->Refresh(); }
void TLoginMethodListForm::EditButtonClick(TObject *) { Lists->Edit(); }
void TLoginMethodListForm::AddButtonClick(TObject *) { Lists->Add(); }
void TLoginMethodListForm::DeleteButtonClick(TObject *) { Lists->Delete(); }
void TLoginMethodListForm::ListView1Click(TObject *) { Lists->ListClick(); }
void TLoginMethodListForm::ListView1Change(TObject *, TListItem *, TItemChange) { Lists->ListChange(); }
// Indexes 0 to 3 follow the slot order in LoginLayout and slots.
void TLoginMethodListForm::ComboBoxType1Change(TObject *) { Lists->TypeChange(0); }
void TLoginMethodListForm::ComboBoxType2Change(TObject *) { Lists->TypeChange(1); }
void TLoginMethodListForm::ComboBoxType3Change(TObject *) { Lists->TypeChange(2); }
void TLoginMethodListForm::ComboBoxType4Change(TObject *) { Lists->TypeChange(3); }
bool TLoginMethodListForm::IsMethodOrderEffective() { return Lists->IsMethodOrderEffective(); }
void TLoginMethodListForm::ExcludeIneffectiveMethods() { Lists->ExcludeIneffectiveMethods(); }
void TLoginMethodListForm::ClearMethodEdits() { Lists->ClearMethodEdits(); }
