/*
 * Shows time ranges in a list view and edits the selected range, or a new one, through one SNMP
 * binder bound to the name, the weekday boxes, the daily times and the status. Selecting a row
 * puts the form in edit mode, with Add, name and status disabled. Clearing the selection, or
 * finishing Set or Delete, returns it to add mode with empty fields. Add, Set and Delete all write
 * with the same Set call; Add and Delete first put a status into the status combo. The Ready flag,
 * cleared when Refresh starts and set when a Get reports done, keeps Refresh from starting again
 * before then.
 */
#include "dialogs/layer3_system/TimeRangeFormUnit.h"

#include <exception>
#include <string>

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

TTimeRangeForm *TimeRangeForm = nullptr;

namespace {

// The boxes of the week, by their names "CheckBox1" to "CheckBox7", where the form has them
// shown.
template <class F> void ForVisibleWeekdays(TForm *Form, F Each)
{
    // CheckBox8 is never reached by this loop; a hidden box, or a name that finds no check box, is
    // skipped.
    for (int n = 1; n <= 7; ++n)
        if (auto *box = dynamic_cast<TCheckBox *>(Form->FindComponent("CheckBox" + std::to_string(n))))
            if (box->Visible())
                Each(box);
}

TGroupBox *Group(TForm *Form, TWinControl *Parent, const std::string &Name, const std::string &Caption, int Top,
                 int Height)
{
    auto *group = new TGroupBox(Form);
    group->Name = Name;
    group->SetParent(Parent);
    // Every group has the same left edge and width; only the top and height vary.
    group->SetBounds(8, Top, 420, Height);
    group->SetCaption(Caption);
    return group;
}

}  // namespace

TTimeRangeForm::TTimeRangeForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "TimeRangeForm";
    SetCaption("Time Range");
    SetPosition(poMainFormCenter);
    SetClientWidth(560);
    SetClientHeight(440);

    Panel1 = FormKit::Panel(this, "Panel1", alRight, 100);
    btnGet = FormKit::Button(Panel1, "btnGet", "Refresh", 12, 12);
    btnSet = FormKit::Button(Panel1, "btnSet", "Edit", 12, 44);
    btnAdd = FormKit::Button(Panel1, "btnAdd", "Add", 12, 76);
    btnDelete = FormKit::Button(Panel1, "btnDelete", "Delete", 12, 108);
    btnClose = FormKit::Button(Panel1, "btnClose", "Close", 12, 140);

    Panel2 = FormKit::Panel(this, "Panel2", alClient, 0);
    StatusBar1 = FormKit::StatusBar(Panel2, "StatusBar1", 0);
    ListView1 = FormKit::ListView(Panel2, "ListView1", alTop, true);
    ListView1->SetHeight(170);
    Panel3 = FormKit::Panel(Panel2, "Panel3", alClient, 0);

    Panel4 = FormKit::Panel(Panel3, "Panel4", alTop, 40);
    Label1 = FormKit::Label(Panel4, "Name", 16, 12);
    edtName = FormKit::Edit(Panel4, "edtName", 60, 9, 150);
    Label2 = FormKit::Label(Panel4, "Status", 230, 12);
    cbxStatus = FormKit::DropDownList(Panel4, "cbxStatus", 280, 9, 140);

    GroupBox1 = Group(this, Panel3, "GroupBox1", "Weekdays", 46, 74);
    const char *const days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "None"};
    TCheckBox **boxes[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4,
                           &CheckBox5, &CheckBox6, &CheckBox7, &CheckBox8};
    // There are four boxes to a row, 100 apart, with rows 24 apart; for example, i = 5 (Saturday)
    // lands at left 112, top 48.
    for (int i = 0; i < 8; ++i)
        *boxes[i] = FormKit::CheckBox(GroupBox1, "CheckBox" + std::to_string(i + 1), days[i], 12 + (i % 4) * 100,
                                 24 + (i / 4) * 24, 95);
    // The eighth box is bound with the others but never shown, so ForVisibleWeekdays and the
    // weekday check both ignore it.
    CheckBox8->SetVisible(false);

    GroupBox2 = Group(this, Panel3, "GroupBox2", "Daily", 126, 80);
    lbDailyStart = FormKit::Label(GroupBox2, "Start Time", 12, 27);
    edtStart = FormKit::Edit(GroupBox2, "edtStart", 90, 24, 120);
    FormKit::Label(GroupBox2, "(Time hh:mm:ss )", 220, 27);
    lbDailyEnd = FormKit::Label(GroupBox2, "End Time", 12, 53);
    edtEnd = FormKit::Edit(GroupBox2, "edtEnd", 90, 50, 120);
    FormKit::Label(GroupBox2, "(Time hh:mm:ss )", 220, 53);

    btnGet->OnClick = [this](TObject *Sender) { btnGetClick(Sender); };
    btnSet->OnClick = [this](TObject *Sender) { btnSetClick(Sender); };
    btnAdd->OnClick = [this](TObject *Sender) { btnAddClick(Sender); };
    btnDelete->OnClick = [this](TObject *Sender) { btnDeleteClick(Sender); };
    btnClose->OnClick = [this](TObject *Sender) { btnCloseClick(Sender); };
    ListView1->OnClick = [this](TObject *Sender) { ListView1Click(Sender); };
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    // Scaling runs before DoCreate, which fires OnCreate and so calls FormCreate once every
    // handler is in place.
    ScaleDedicatedForm(this);
    DoCreate();
}

TTimeRangeForm::~TTimeRangeForm()
{
    FormKit::DetachAndFreeBinder(Binder);
    if (TimeRangeForm == this)
        TimeRangeForm = nullptr;
}

void TTimeRangeForm::FormCreate(TObject *)
{
    try {
        Binder = new VtSNMPRequest2Edits(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibTimeRange#1"), MVT_UMV, 1);
        Binder->BindListView(ListView1, 1);
        Binder->BindEdits(0, "%s", edtName);
        // Item 1 goes to all eight boxes together, with the option string given here.
        Binder->BindCheckBoxes(1, "0,1,2,3,4,5,6,7", CheckBox1,
                               {CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8});
        Binder->BindEdits(2, "%s", edtStart);
        Binder->BindEdits(3, "%s", edtEnd);
        Binder->BindComboBox(4, cbxStatus);
        Binder->SetMessageTarget(StatusBar1);
        // The done callback gets this form back as its context.
        Binder->OnGetDone.Set(&TTimeRangeForm::TimeRangeGetDone, this);
        // Set and Delete stay disabled until a row is selected; they are disabled before the first
        // Get in case that Get throws.
        btnSet->SetEnabled(false);
        btnDelete->SetEnabled(false);
        Binder->Get();
    } catch (const std::exception &e) {
        ShowError(e.what(), false);
    }
}

void TTimeRangeForm::FormClose(TObject *, TCloseAction &) { FormKit::DetachAndFreeBinder(Binder); }

void TTimeRangeForm::ShowError(const std::string &Message, bool Write)
{
    FormKit::ShowBinderFailureText(Binder, StatusBar1, Message, Write);
}

void TTimeRangeForm::TimeRangeGetDone(void *Context, VtSNMPRequest2Controls *, VtSNMPError &)
{
    auto *form = static_cast<TTimeRangeForm *>(Context);
    // Ready is set after every completed Get, including the first one started in FormCreate, and
    // the visible weekday boxes are enabled again.
    form->Ready = true;
    ForVisibleWeekdays(form, [](TCheckBox *box) { box->SetEnabled(true); });
}

void TTimeRangeForm::btnGetClick(TObject *)
{
    // The press is ignored when there is no binder, when the last Get has not reported done, or
    // when the binder is busy.
    if (!Binder || !Ready || Binder->Busy)
        return;
    Ready = false;
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        // Ready is restored here so that a failed start does not leave Refresh blocked.
        Ready = true;
        ShowError(e.what(), false);
    }
}

void TTimeRangeForm::ListView1Click(TObject *)
{
    const bool selected = ListView1->Selected() != nullptr;
    btnSet->SetEnabled(selected);
    btnDelete->SetEnabled(selected);
    // The name and status of an existing range are not edited here.
    btnAdd->SetEnabled(!selected);
    edtName->SetEnabled(!selected);
    cbxStatus->SetEnabled(!selected);
    // With no selection the fields are cleared, so Add starts empty.
    if (!selected)
        ClearTimeRangeControls();
}

bool TTimeRangeForm::CheckDaysAndTimes()
{
    bool anyDay = false;
    // At least one of the seven visible weekdays must be checked; the times are only tested for
    // being non-empty, not for the hh:mm:ss form.
    for (TCheckBox *box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7})
        anyDay = anyDay || box->Checked();
    if (!anyDay) {
        ShowMessage("Please select the weekdays");
        return false;
    }
    if (edtStart->Text().empty()) {
        ShowMessage("Please select the daily start time");
        return false;
    }
    if (edtEnd->Text().empty()) {
        ShowMessage("Please select the daily end time");
        return false;
    }
    return true;
}

void TTimeRangeForm::btnAddClick(TObject *)
{
    // The status is set before the checks, so it stays createAndGo even when a check refuses.
    cbxStatus->SetItemIndex(3);  // createAndGo
    if (!Binder || !CheckDaysAndTimes())
        return;
    try {
        Binder->Set(1, 1);
    } catch (const std::exception &e) {
        ShowError(e.what(), true);
    }
}

void TTimeRangeForm::btnSetClick(TObject *)
{
    if (!Binder || !CheckDaysAndTimes())
        return;
    try {
        Binder->Set(1, 1);
    } catch (const std::exception &e) {
        ShowError(e.what(), true);
    }
    // This runs even when Set threw, so the form returns to add mode either way.
    BackToAdd();
}

void TTimeRangeForm::btnDeleteClick(TObject *)
{
    if (!Binder)
        return;
    // A delete runs no day or time check; only the status changes before the write.
    cbxStatus->SetItemIndex(5);  // destroy
    try {
        Binder->Set(1, 1);
    } catch (const std::exception &e) {
        ShowError(e.what(), true);
    }
    BackToAdd();
}

void TTimeRangeForm::BackToAdd()
{
    btnSet->SetEnabled(false);
    btnDelete->SetEnabled(false);
    btnAdd->SetEnabled(true);
    edtName->SetEnabled(true);
    cbxStatus->SetEnabled(true);
    ClearTimeRangeControls();
}

void TTimeRangeForm::ClearTimeRangeControls()
{
    // The row goes with the fields it filled: a press on it fills them again.
    ListView1->SetSelected(nullptr);
    cbxStatus->SetItemIndex(-1);
    edtStart->SetText("");
    edtEnd->SetText("");
    edtName->SetText("");
    // Only the seven weekday boxes that are visible are cleared.
    ForVisibleWeekdays(this, [](TCheckBox *box) { box->SetChecked(false); });
}

void TTimeRangeForm::btnCloseClick(TObject *) { Close(); }
