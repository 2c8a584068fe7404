/*
 * Runs one menu command according to its family. RunMenuCommand switches on Family to one handler
 * per family, and each handler first checks that the command belongs to it. The editor and list
 * handlers set Main->FormTitle to the title plus the device IP, then build an application-owned
 * TConfigForm over one catalogue table. They apply formats, editor width and size options, set the
 * caption from FormTitle, show the dialog modally and free it. Tabbed dialogs add one page per
 * layout entry, dedicated forms are found by class name and skipped when unknown, and module
 * launches pass Opens to LaunchModule.
 */
#include "main_window/MenuFamilies.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "dialog_kit/GUIConfigForm.h"
#include "dialog_kit/GUIGenerator.h"
#include "main_window/MainUnit.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Application.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "snmp_access/VtSNMPSession.h"

namespace {

// List dialogs and list pages both pass these texts, and both use the same status column for
// adding and for deleting.
const char *const AddStatusText = "createAndGo";
const char *const DeleteStatusText = "destroy";

// Throws, for example, "Foo is no GenericListDialog command", so a command sent to the wrong
// handler fails before any dialog is built.
void CheckFamily(const TMenuCommand &Command, TMenuFamily Family)
{
    if (Command.Family != Family)
        throw std::logic_error(std::string(Command.Item) + " is no " + MenuFamilyName(Family) + " command");
}

// A binder on the dialog over one catalogue table; the caller hands it to the dialog.
std::unique_ptr<VtSNMPRequest2Edits> NewBinder(TConfigForm *Dialog, const char *Table, uint8_t Kind, int32_t Keys)
{
    auto binder = std::make_unique<VtSNMPRequest2Edits>(Dialog);
    // Kind and Keys come unchanged from the command or the tabbed page.
    binder->Request->VarList = VtSNMPVarList(CatalogueRows(Table), Kind, Keys);
    return binder;
}

// The binder went to the dialog even when the panel failed after taking it, so it is
// released before the call, never freed twice.
template <class AddPanel> auto HandOver(std::unique_ptr<VtSNMPRequest2Edits> &Binder, AddPanel Add)
{
    // After this call the caller's pointer is empty, so binder settings must be made before the
    // handover.
    VtSNMPRequest2Edits *binder = Binder.release();
    return Add(binder);
}

void ApplyFormats(TSNMPEditorPanel *Panel, const TVarFormat *Formats)
{
    // Stops at the first null Format, and runs no iteration at all when Formats itself is null.
    for (const TVarFormat *f = Formats; f && f->Format; ++f)
        Panel->SetVarFormat(f->Row, f->Format);
}

int32_t EditorWidthOf(TMainForm *Main, TEditsPanel *Rows, const TMenuCommand &Command)
{
    // Callers only call this for rules other than Unchanged; Unchanged still falls through to the
    // panel's current width.
    switch (Command.WidthRule) {
    case TEditorWidthRule::Fixed:
        return Command.EditorWidth;
    case TEditorWidthRule::Scaled:
        return ScaledSize(Main->ScaleFactor, Command.EditorWidth);
    case TEditorWidthRule::FirstRowPlusScaled: {
        // Falls back to the panel's EditorWidth when there are no rows or row 0 has no editor.
        // Example: row 0 is 120 wide, EditorWidth is 40 and the scale is 1.5, so the result is 120
        // + 60 = 180.
        const int32_t first =
            !Rows->Rows.empty() && Rows->Rows.front().Editor ? Rows->Rows.front().Editor->Width() : Rows->EditorWidth;
        return first + ScaledSize(Main->ScaleFactor, Command.EditorWidth);
    }
    case TEditorWidthRule::Unchanged:
        break;
    }
    return Rows->EditorWidth;
}

void ChangeHeight(TMainForm *Main, TForm *Dialog, int32_t Change)
{
    if (Change == 0)
        return;
    // Scales the magnitude and then restores the sign. Example: a change of -25 at scale 1.5 gives
    // k = 37, so the height drops by 37.
    const int32_t k = ScaledSize(Main->ScaleFactor, Change < 0 ? -Change : Change);
    Dialog->SetHeight(Dialog->Height() + (Change < 0 ? -k : k));
}

void SetTitleCaption(TMainForm *Main, TForm *Dialog, const TMenuCommand &Command)
{
    // Callers must set FormTitle before this call. With HeightAfterCaption the height change is
    // made only here, because the callers skip their own ChangeHeight in that case.
    Dialog->SetCaption(Main->FormTitle);
    if (Command.Has(MenuOption::HeightAfterCaption))
        ChangeHeight(Main, Dialog, Command.HeightChange);
}

// An SNMPv1 session reads and writes as SNMPv2c while the dialog is open; the session's
// version comes back on every way out.
class TSnmpV2cWhileOpen {
public:
    // Only version 0 is raised, and only when wanted. Any other version stays as it is, and
    // nothing is restored.
    explicit TSnmpV2cWhileOpen(bool Wanted) : FSaved(VtSNMPSecurity.Version)
    {
        if (Wanted && VtSNMPSecurity.Version == 0) {
            VtSNMPSecurity.Version = 1;
            FRaised = true;
        }
    }
    ~TSnmpV2cWhileOpen()
    {
        if (FRaised)
            VtSNMPSecurity.Version = FSaved;
    }
    TSnmpV2cWhileOpen(const TSnmpV2cWhileOpen &) = delete;
    TSnmpV2cWhileOpen &operator=(const TSnmpV2cWhileOpen &) = delete;

private:
    uint8_t FSaved;
    bool FRaised = false;
};

}  // namespace

// Example: 450 at scale 1.25 gives 562.5, which truncates to 562.
int32_t ScaledSize(float ScaleFactor, int32_t Size)
{
    // A single-precision product, truncated toward zero.
    return static_cast<int32_t>(static_cast<float>(Size) * ScaleFactor);
}

void ReadSpanningTreeVersion(TMainForm *Main)
{
    try {
        // Does nothing when there is no request. A failed Get is shown as status text rather than
        // thrown.
        if (Main->StpVersionRequest)
            Main->StpVersionRequest->Get();
    } catch (const std::exception &e) {
        // The dialog opens with the version read last.
        Main->SetStatusText(e.what(), Main->StpVersionRequest);
    }
}

void GenericEditorDialog(TMainForm *Main, const TMenuCommand &Command)
{
    CheckFamily(Command, TMenuFamily::GenericEditorDialog);
    // Set first, because SetTitleCaption takes the caption from FormTitle.
    Main->FormTitle = std::string(Command.Title) + Main->DeviceIP;
    std::unique_ptr<TConfigForm> dialog(new TConfigForm(Application));
    std::unique_ptr<VtSNMPRequest2Edits> binder = NewBinder(dialog.get(), Command.Opens, Command.Kind, Command.Keys);
    // Has to happen before HandOver, which empties the binder pointer.
    if (Command.Has(MenuOption::SyncBinder))
        binder->Mode = 0;
    TSNMPEditorPanel *panel =
        HandOver(binder, [&](VtSNMPRequest2Edits *b) { return dialog->AddEditorPanel(b); });

    ApplyFormats(panel, Command.Formats);
    if (Command.WidthRule != TEditorWidthRule::Unchanged)
        panel->SetEditorWidth(EditorWidthOf(Main, panel->EditsPanel, Command));
    if (!Command.Has(MenuOption::HeightAfterCaption))
        ChangeHeight(Main, dialog.get(), Command.HeightChange);
    if (Command.Has(MenuOption::RmonCloseHook))
        dialog->OnClose = [Main](TObject *Sender, TCloseAction &Action) { Main->RmonControlClosed(Sender, Action); };

    SetTitleCaption(Main, dialog.get(), Command);
    dialog->ShowModal();
    // The dialog is freed before the 802.1X state is read, so that read follows its close.
    dialog.reset();

    if (Command.Has(MenuOption::Update8021xAfter))
        Main->Update8021xMenuState();
}

void GenericListDialog(TMainForm *Main, const TMenuCommand &Command)
{
    CheckFamily(Command, TMenuFamily::GenericListDialog);
    // Runs before the version guard, so the spanning-tree read uses the session's own version.
    if (Command.Has(MenuOption::ReadStpVersion))
        ReadSpanningTreeVersion(Main);
    // The guard lives to the end of the function, so the version comes back after the dialog is
    // freed or when an exception leaves.
    TSnmpV2cWhileOpen version(Command.Has(MenuOption::SnmpV2cWhileOpen));

    Main->FormTitle = std::string(Command.Title) + Main->DeviceIP;
    std::unique_ptr<TConfigForm> dialog(new TConfigForm(Application));
    std::unique_ptr<VtSNMPRequest2Edits> binder = NewBinder(dialog.get(), Command.Opens, Command.Kind, Command.Keys);
    // Without a status row the panel gets -1 and null texts, which gives it no Add and no Delete.
    const bool rows = Command.StatusRow != NoStatusRow;
    TSNMPListViewPanel *panel = HandOver(binder, [&](VtSNMPRequest2Edits *b) {
        return dialog->AddListViewPanel(b, rows ? Command.StatusRow : -1, rows ? AddStatusText : nullptr,
                                        rows ? Command.StatusRow : -1, rows ? DeleteStatusText : nullptr);
    });

    ApplyFormats(panel, Command.Formats);
    if (Command.WidthRule != TEditorWidthRule::Unchanged)
        panel->EditsPanel->SetEditorWidth(EditorWidthOf(Main, panel->EditsPanel, Command), 2);
    if (!Command.Has(MenuOption::HeightAfterCaption))
        ChangeHeight(Main, dialog.get(), Command.HeightChange);
    // These run after ChangeHeight, so a 450 height replaces that change, and FixedHeight450
    // replaces Height450. A HeightAfterCaption change is added later on top of whichever height
    // was set.
    if (Command.Has(MenuOption::Height450))
        dialog->SetHeight(ScaledSize(Main->ScaleFactor, 450));
    if (Command.Has(MenuOption::FixedHeight450))
        dialog->SetHeight(450);
    if (Command.WidthChange != 0)
        dialog->SetWidth(dialog->Width() + ScaledSize(Main->ScaleFactor, Command.WidthChange));
    // ArrangeBtns lays out the remaining buttons again after Edit is hidden.
    if (Command.Has(MenuOption::HideEditButton)) {
        panel->BtnPanel->btnEdit->SetVisible(false);
        panel->BtnPanel->ArrangeBtns();
    }

    SetTitleCaption(Main, dialog.get(), Command);
    dialog->ShowModal();
    dialog.reset();
}

void GenericTabbedDialog(TMainForm *Main, const TMenuCommand &Command)
{
    CheckFamily(Command, TMenuFamily::GenericTabbedDialog);
    // A tabbed command must carry a layout, because it is dereferenced without a check.
    const TTabbedLayout &layout = *Command.Tabbed;
    std::unique_ptr<TConfigForm> dialog(new TConfigForm(Application));
    // The caption is set directly, so FormTitle is left unchanged here.
    dialog->SetCaption(std::string(Command.Title) + Main->DeviceIP);
    // The pages only ever enlarge the dialog: these are its smallest size.
    if (layout.WidthBefore)
        dialog->SetWidth(layout.WidthBefore);
    if (layout.HeightBefore)
        dialog->SetHeight(layout.HeightBefore);
    // The page form has to exist before any page is added.
    dialog->MakePageForm();
    for (int32_t i = 0; i < layout.PageCount; ++i) {
        const TTabbedPage &page = layout.Pages[i];
        std::unique_ptr<VtSNMPRequest2Edits> binder = NewBinder(dialog.get(), page.Table, page.Kind, page.Keys);
        if (!page.List) {
            HandOver(binder, [&](VtSNMPRequest2Edits *b) { return dialog->AddEditorPage(page.Caption, b); });
            continue;
        }
        const bool rows = page.StatusRow != NoStatusRow;
        HandOver(binder, [&](VtSNMPRequest2Edits *b) {
            return dialog->AddListViewPage(page.Caption, b, rows ? page.StatusRow : -1,
                                           rows ? AddStatusText : nullptr, rows ? page.StatusRow : -1,
                                           rows ? DeleteStatusText : nullptr);
        });
    }
    if (layout.WidthAfter)
        dialog->SetWidth(layout.WidthAfter);
    if (layout.HeightAfter)
        dialog->SetHeight(layout.HeightAfter);
    // The dialog is freed when the unique_ptr leaves scope.
    dialog->ShowModal();
}

const TDedicatedFormClass *FindDedicatedFormClass(const std::string &Name)
{
    // A linear scan over a table that ends at a null Name; it returns nullptr when no class
    // matches.
    for (const TDedicatedFormClass *c = DedicatedFormClasses; c->Name; ++c)
        if (Name == c->Name)
            return c;
    return nullptr;
}

bool DedicatedFormAvailable(const TMenuCommand &Command)
{
    // False for other families, for a null Opens, or for an unknown class name.
    return Command.Family == TMenuFamily::DedicatedFormDialog && Command.Opens &&
           FindDedicatedFormClass(Command.Opens) != nullptr;
}

void DedicatedFormDialog(TMainForm *Main, const TMenuCommand &Command)
{
    CheckFamily(Command, TMenuFamily::DedicatedFormDialog);
    // Its menu item stays disabled until the form class is built.
    if (const TDedicatedFormClass *formClass = FindDedicatedFormClass(Command.Opens))
        DedicatedFormDialog(Main, Command, *formClass);
}

void DedicatedFormDialog(TMainForm *Main, const TMenuCommand &Command, const TDedicatedFormClass &FormClass)
{
    CheckFamily(Command, TMenuFamily::DedicatedFormDialog);
    if (Command.Has(MenuOption::ReadStpVersion))
        ReadSpanningTreeVersion(Main);
    const std::string caption = std::string(Command.Title) + Main->DeviceIP;
    if (Command.Has(MenuOption::CaptionViaFormTitle))
        Main->FormTitle = caption;
    // Owner defaults to the application; only OwnedByMainWindow commands give the form to the main
    // window.
    TComponent *owner = Command.Owner == TDialogOwner::MainWindow ? static_cast<TComponent *>(Main)
                                                                  : static_cast<TComponent *>(Application);

    TForm *form = FormClass.Create(owner);
    // Its own add and edit dialogs reach the form through its variable while it is shown.
    auto hold = [&FormClass](TForm *f) {
        if (FormClass.Hold)
            FormClass.Hold(f);
    };
    // The form variable is set before the caption and the modal show.
    hold(form);
    try {
        form->SetCaption(Command.Has(MenuOption::CaptionViaFormTitle) ? Main->FormTitle : caption);
        form->ShowModal();
    } catch (...) {
        // The form is deleted and then its variable is cleared before the rethrow, so the variable
        // never points at a freed form.
        delete form;
        hold(nullptr);
        throw;
    }
    delete form;
    hold(nullptr);
}

void ModuleLaunchHandler(TMainForm *Main, const TMenuCommand &Command)
{
    CheckFamily(Command, TMenuFamily::ModuleLaunchHandler);
    // Opens holds the module argument here.
    Main->LaunchModule(Command.Opens);
}

// Only checks the family; nothing else happens.
void EmptyMenuHandler(TMainForm *, const TMenuCommand &Command) { CheckFamily(Command, TMenuFamily::EmptyMenuHandler); }

void RunMenuCommand(TMainForm *Main, const TMenuCommand &Command)
{
    // Each enumerator has a case, so every family is dispatched; a value outside the enum does
    // nothing.
    switch (Command.Family) {
    case TMenuFamily::GenericEditorDialog:
        return GenericEditorDialog(Main, Command);
    case TMenuFamily::GenericListDialog:
        return GenericListDialog(Main, Command);
    case TMenuFamily::GenericTabbedDialog:
        return GenericTabbedDialog(Main, Command);
    case TMenuFamily::DedicatedFormDialog:
        return DedicatedFormDialog(Main, Command);
    case TMenuFamily::ModuleLaunchHandler:
        return ModuleLaunchHandler(Main, Command);
    case TMenuFamily::EmptyMenuHandler:
        return EmptyMenuHandler(Main, Command);
    }
}
