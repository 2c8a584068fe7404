/*
 * Reads and writes the bridge's spanning tree settings through three binders that share the status
 * bar's first panel for messages. One binder handles the MSTP settings and is bound to a hidden
 * list view, one reads a state into a hidden label, and one handles the general parameters bound
 * to the visible edits and combo boxes. The version stored in DeviceContext decides what Refresh
 * reads and whether the hello time edit is usable. Set writes through the MSTP binder when the
 * combo shows mstp and through the parameter binder otherwise, then stores the chosen version back
 * in DeviceContext and runs its change callback.
 */
#include "dialogs/layer2/STPInfo.h"

#include "dialog_kit/Progress2.h"
#include "dialogs/common/FormKit.h"
#include "device_context/DeviceContext.h"
#include "mib_catalogue/MibSwitch.h"
#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>
#include <memory>

TSTP_Info *STP_Info = nullptr;

namespace {
constexpr TColor clMenu = static_cast<TColor>(0x80000004);
// Request timeout given to the MSTP and parameter binders; the state binder keeps whatever timeout
// it has by default.
constexpr int32_t StpTimeout = 300;
const char *const EmptyFields = "Don't Leave Empty Fileds !";
const char *const DataError = "Data Error !";

// The version last stored in DeviceContext, not the combo's current text.
std::string StpVersionText() { return DeviceContext.ST_STPVersion; }
}  // namespace

TSTP_Info::TSTP_Info(TComponent *AOwner) : TForm(AOwner)
{
    TComponent::Name = "STP_Info";
    BuildLayout();
    // Not scaled on high-DPI screens, unlike the other dedicated dialogs.
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    // Called last, so FormCreate runs with the layout built and OnCreate attached.
    DoCreate();
}

TSTP_Info::~TSTP_Info()
{
    // The dialog has no close handler: its synchronous binders have nothing outstanding here.
    FormKit::StopAndFreeBinder(MstpRequest);
    FormKit::StopAndFreeBinder(StateRequest);
    FormKit::StopAndFreeBinder(ParameterRequest);
    // The global pointer is cleared only while it still points at this dialog.
    if (STP_Info == this)
        STP_Info = nullptr;
}

void TSTP_Info::BuildLayout()
{
    using namespace FormKit;
    SetCaption("Spanning Tree Information");
    SetBorderStyle(bsDialog);
    SetClientWidth(430);
    SetClientHeight(380);
    SetPosition(poMainFormCenter);

    PlaceLabel(this, this, "STP Version", 16, 20);
    Combo_STPVersion = Place<TComboBox>(this, this, "Combo_STPVersion", 190, 16, 120, 21);
    PlaceLabel(this, this, "Max Age (600-4000)", 16, 52);
    ET_AgingTime = Place<TEdit>(this, this, "ET_AgingTime", 190, 48, 120, 21);
    PlaceLabel(this, this, "Hello Time(100-1000)", 16, 84);
    ET_HelloTime = Place<TEdit>(this, this, "ET_HelloTime", 190, 80, 120, 21);
    PlaceLabel(this, this, "Forward Delay(400-3000)", 16, 116);
    ET_ForwardDelay = Place<TEdit>(this, this, "ET_ForwardDelay", 190, 112, 120, 21);
    PlaceLabel(this, this, "Max Hops[1-20]", 16, 148);
    ET_Priority = Place<TEdit>(this, this, "ET_Priority", 190, 144, 120, 21);
    PlaceLabel(this, this, "TX Hold Count (1-10)", 16, 180);
    ED_TxHoldCount = Place<TEdit>(this, this, "ED_TxHoldCount", 190, 176, 120, 21);
    PlaceLabel(this, this, "Forwarding BPDU", 16, 212);
    Combo_BPDU = Place<TComboBox>(this, this, "Combo_BPDU", 190, 208, 120, 21);
    PlaceLabel(this, this, "STP LBD", 16, 244);
    Combo_LBD = Place<TComboBox>(this, this, "Combo_LBD", 190, 240, 120, 21);
    PlaceLabel(this, this, "STP LBD Recover time", 16, 276);
    ET_LBDRecover = Place<TEdit>(this, this, "ET_LBDRecover", 190, 272, 120, 21);
    PlaceLabel(this, this, "Max Age>= 2*(Hello Time + 100)", 16, 308);
    PlaceLabel(this, this, "Notes : 2*(Forward Delay - 100) >= Max Age", 16, 328);

    BT_Get = PlaceButton(this, this, "BT_Get", "Refresh", 336, 16);
    BT_Set = PlaceButton(this, this, "BT_Set", "Set", 336, 52);
    StatusBar1 = PlaceStatusBar(this);

    // Never shown: the list view and the state label only hold what the MSTP and state binders
    // read, and the list view's first row is also the source of the MSTP write.
    ListView1 = PlaceListView(this, this, "ListView1", 0, 0, 10, 10);
    ListView1->SetVisible(false);
    lbMSTPState = PlaceLabel(this, this, "", 336, 100);
    lbMSTPState->Name = "lbMSTPState";
    lbMSTPState->SetVisible(false);

    Combo_STPVersion->OnChange = [this](TObject *Sender) { Combo_STPVersionChange(Sender); };
    BT_Get->OnClick = [this](TObject *Sender) { BT_GetClick(Sender); };
    BT_Set->OnClick = [this](TObject *Sender) { BT_SetClick(Sender); };
}

// Greys and empties the hello time edit; on the mstp path BT_SetClick never reads it.
void TSTP_Info::HelloTimeOff()
{
    ET_HelloTime->SetEnabled(false);
    ET_HelloTime->SetColor(clMenu);
    ET_HelloTime->SetText("");
}

void TSTP_Info::ShowFailure(const std::string &Message)
{
    if (ParameterRequest)
        ParameterRequest->ShowResult(Message);
    else
        FormKit::ShowInPanel0(StatusBar1, Message);  // the creation failed before that binder was made
}

void TSTP_Info::ValidationMessage(const std::string &Text) { FormKit::ShowInPanel0(StatusBar1, Text); }

void TSTP_Info::FormCreate(TObject *)
{
    TStatusPanel *panel0 = StatusBar1->Panels()->Items(0);
    try {
        // The binders are made and read in this order; a throw at any step leaves the later ones
        // null, and BT_GetClick and BT_SetClick check for that before using them.
        MstpRequest = new VtSNMPRequest2Edits(this);
        MstpRequest->Request->VarList = VtSNMPVarList(MibSwitch_27, SVT_SV, 0);
        MstpRequest->Mode = 0;
        MstpRequest->Request->Timeout = StpTimeout;
        MstpRequest->BindListView(ListView1, 1);
        MstpRequest->SetMessageTarget(panel0);
        MstpRequest->Get();

        StateRequest = new VtSNMPRequest2Edits(this);
        StateRequest->Request->VarList = VtSNMPVarList(MibSwitch_24, SVT_SV, 0);
        StateRequest->Mode = 0;
        StateRequest->BindLabel(0, lbMSTPState);
        StateRequest->SetMessageTarget(panel0);
        StateRequest->Get();

        ParameterRequest = new VtSNMPRequest2Edits(this);
        ParameterRequest->Request->VarList = VtSNMPVarList(MibSwitch_26, SVT_SV, 0);
        ParameterRequest->Mode = 0;
        ParameterRequest->Request->Timeout = StpTimeout;
        ParameterRequest->BindComboBox(0, Combo_STPVersion);
        ParameterRequest->BindEdits(1, "%i{n600x4000l4a}", ET_AgingTime);
        ParameterRequest->BindEdits(2, "%i{n100x1000l4a}", ET_HelloTime);
        ParameterRequest->BindEdits(3, "%i{n400x3000l4a}", ET_ForwardDelay);
        ParameterRequest->BindEdits(4, "%i{n1x20l2a}", ET_Priority);
        ParameterRequest->BindEdits(5, "%i{n1x10l2a}", ED_TxHoldCount);
        ParameterRequest->BindComboBox(6, Combo_BPDU);
        ParameterRequest->BindComboBox(7, Combo_LBD);
        ParameterRequest->BindEdits(8, "%i", ET_LBDRecover);
        ParameterRequest->SetMessageTarget(panel0);
        ParameterRequest->Get();

        // The hello time is disabled according to the stored version, not to what the parameter
        // read put in the combo.
        if (StpVersionText() == "mstp")
            HelloTimeOff();
    } catch (const std::exception &e) {
        ShowFailure(e.what());
    }
}

void TSTP_Info::BT_GetClick(TObject *)
{
    // A creation that failed part-way leaves binders unmade; those are not used.
    try {
        // The parameters are read first; the MSTP table is read only while the stored version is
        // mstp, and the state label is read in both cases.
        if (ParameterRequest)
            ParameterRequest->Get();
        if (StpVersionText() == "mstp") {
            if (MstpRequest)
                MstpRequest->Get();
            if (StateRequest)
                StateRequest->Get();
            HelloTimeOff();
        } else {
            if (StateRequest)
                StateRequest->Get();
            ET_HelloTime->SetEnabled(true);
            ET_HelloTime->SetColor(clWindow);
        }
    } catch (const std::exception &e) {
        ShowFailure(e.what());
    }
}

void TSTP_Info::Combo_STPVersionChange(TObject *)
{
    if (Combo_STPVersion->Text() == "mstp") {
        HelloTimeOff();
    } else {
        ET_HelloTime->SetEnabled(true);
        // Leaving mstp refills the hello time with 200, inside its 100 to 1000 range, because
        // HelloTimeOff emptied it.
        ET_HelloTime->SetText("200");
        ET_HelloTime->SetColor(clWindow);
    }
}

void TSTP_Info::BT_SetClick(TObject *)
{
    // The hello time is checked only on the non-MSTP path below, and the TX hold count is not
    // checked here.
    if (ET_Priority->Text().empty() || ET_AgingTime->Text().empty() || ET_ForwardDelay->Text().empty() ||
        ET_LBDRecover->Text().empty())
        return ValidationMessage(EmptyFields);
    const std::string version = Combo_STPVersion->Text();
    bool written = false;
    try {
        // If any conversion here throws, the catch reports it on the write binder of the chosen
        // version.
        const int32_t maxHops = StrToInt(ET_Priority->Text());
        const int32_t maxAge = StrToInt(ET_AgingTime->Text());
        // With a forward delay of 1500, max age may be at most 2 x 1500 - 200 = 2800; a max age of
        // 2900 is refused with the data error.
        const int32_t forwardDelay = StrToInt(ET_ForwardDelay->Text());
        int32_t lbdRecover = -1;
        // Text that does not parse becomes -1, which the range check below refuses.
        if (!TryStrToInt(ET_LBDRecover->Text(), lbdRecover))
            lbdRecover = -1;
        // IEEE 802.1D: 2 x (forward delay - 1 s) >= max age.
        if (maxAge > 2 * forwardDelay - 200)
            return ValidationMessage(DataError);
        if (maxHops > 0xFFFF)
            return ValidationMessage("Priority value is wrong!");
        // Only 0 or a value from 60 to 1000000 passes; for example 0 and 60 are accepted, while 30
        // and 2000000 are refused.
        if (lbdRecover != 0 && (lbdRecover < 60 || lbdRecover > 1000000)) {
            ValidationMessage("LBD recover time value is wrong!");
            ShowMessage("LBD recover time should be equal to 0 or between 60-1000000");
            return;
        }
        if (version == "mstp") {
            // MSTP has no bridge hello time: the 8-variable set goes from the hidden row.
            TListItems *rows = ListView1->Items();
            if (rows->Count() == 0)
                rows->Add();  // nothing was read: the row is built from what is typed
            // Row 0 is selected and filled so the MSTP write takes its values from the caption and
            // seven subitems: the version, then max age, forward delay, max hops, TX hold count,
            // the BPDU and LBD combo texts, and the LBD recover time.
            TListItem *row = rows->Items(0);
            ListView1->SetSelected(row);
            row = ListView1->Selected();
            row->SetCaption(version);
            const std::string texts[] = {ET_AgingTime->Text(), ET_ForwardDelay->Text(), ET_Priority->Text(),
                                         ED_TxHoldCount->Text(), Combo_BPDU->Text(), Combo_LBD->Text(),
                                         ET_LBDRecover->Text()};
            TStrings *sub = row->SubItems();
            // Existing subitems are overwritten and missing ones appended, so a row read with
            // fewer subitems, or a freshly added empty row, ends with all seven filled.
            for (int i = 0; i < 7; ++i) {
                if (i < sub->Count())
                    sub->Put(i, texts[i]);
                else
                    sub->Add(texts[i]);
            }
            // written stays false when the binder was never made, and the stored version is then
            // left alone.
            if (MstpRequest) {
                MstpRequest->Set(1, 1);
                written = true;
            }
        } else {
            if (ET_HelloTime->Text().empty())
                return ValidationMessage(EmptyFields);
            // With a hello time of 200, max age must be at least 2 x 200 + 200 = 600.
            const int32_t helloTime = StrToInt(ET_HelloTime->Text());
            // IEEE 802.1D: max age >= 2 x (hello time + 1 s).
            if (maxAge < 2 * helloTime + 200)
                return ValidationMessage(DataError);
            if (ParameterRequest) {
                ParameterRequest->Set(1, 1);
                written = true;
            }
        }
        // The progress dialog appears only when the written version differs from the stored one
        // and the hidden state label reads enabled. It runs modally and is freed right after, and
        // the global ProgressForm2 points at it only in the meantime.
        if (version != StpVersionText() && lbMSTPState->Caption() == "enabled") {
            std::unique_ptr<TProgressForm2> progress(new TProgressForm2(Application, this));
            ProgressForm2 = progress.get();
            progress->SetCaption("Set STP Progress");
            progress->LB_Prompt->SetCaption("Change STP Version is doing...");
            progress->ShowModal();
            progress.reset();
            ProgressForm2 = nullptr;
        }
    } catch (const std::exception &e) {
        // Cleared again in case the throw came while the progress dialog was up; leaving the try
        // scope has already destroyed the unique_ptr and the dialog.
        ProgressForm2 = nullptr;
        // The line tells of this write on the binder that made it, whichever binder read last.
        VtSNMPRequest2Edits *writer = version == "mstp" ? MstpRequest : ParameterRequest;
        if (writer) {
            writer->Operation = 1;
            writer->ShowResult(e.what());
        } else {
            ShowFailure(e.what());
        }
    }
    // The next Refresh and the MSTP port dialog go by the version last written; after a refused
    // SET the device still runs the one it had.
    if (written) {
        // A throw after a successful write, such as one from the progress dialog, still stores the
        // version, because written is already true.
        DeviceContext.ST_STPVersion = version;
        if (DeviceContext.STPVersionChanged)
            DeviceContext.STPVersionChanged();
    }
}
