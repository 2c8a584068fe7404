// The main window's start-up sequence: the first activation reads the device under the
// waiting dialog; LoadDeviceInformation creates and reads the unit, port and stacking binders.
#include "main_window/MainUnit.h"

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "main_window/WaitingFormUnit.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

namespace {

// A start-up table walk reads at most this many rows (twelve units, 64 ports each): a
// device that never ends its table must not hold start-up for ever.
constexpr int UnitWalkLimit = 12;
constexpr int PortWalkLimit = 12 * 64;

// The binder of a start-up table walk: a row beyond its limit is not shown and ends the
// walk, which then finishes as a walk does. RowsChanged, when set, is told when the list is
// cleared and after each row it gets. Stopped, when set, is asked at each reply: once it
// holds, the walk ends there.
class StartupTableBinder : public VtSNMPRequest2Edits {
public:
    StartupTableBinder(TWinControl *form, int limit) : VtSNMPRequest2Edits(form), Limit(limit) {}
    const int Limit;
    bool Cut = false;
    std::function<void()> RowsChanged;
    std::function<bool()> Stopped;

protected:
    void BeforeGet() override
    {
        Cut = false;
        Request->Alive = 1;
        VtSNMPRequest2Edits::BeforeGet();
        if (RowsChanged)
            RowsChanged();
    }
    void OnValues() override
    {
        // A close taken since the last reply (it may have run just before this one was read):
        // no further step goes out.
        if (Stopped && Stopped()) {
            Request->Alive = 0;
            return;
        }
        if (RowCount >= Limit) {
            Cut = true;
            Request->Alive = 0;
            return;
        }
        VtSNMPRequest2Edits::OnValues();
        if (RowsChanged)
            RowsChanged();
    }
};

// The unit list's columns the device context keeps: the unit id, its first port, its model.
constexpr int StartPortColumn = 2;
constexpr int ModuleNameColumn = 7;

// The unit list's rows, as the device context keeps them.
void CopyUnitsToContext(TListView *List)
{
    std::vector<TDeviceUnit> units;
    for (int i = 0; i < List->Items()->Count(); ++i) {
        const TListItem *row = List->Items()->Items(i);
        units.push_back({row->Caption(), row->ColumnText(StartPortColumn), row->ColumnText(ModuleNameColumn)});
    }
    DeviceContext.Units = std::move(units);
}

bool WasCut(VtSNMPRequest2Edits *binder)
{
    auto *table = dynamic_cast<StartupTableBinder *>(binder);
    return table && table->Cut;
}

// Waits for the next event while the binder has a read out: the read ends by its reply
// or its time-out, both delivered from the session's timer and sockets. Once closing()
// holds, the read is let go rather than awaited: start-up writes nothing, and a silent
// device would hold the close for the rest of its time-outs.
void WaitForRead(VtSNMPRequest2Edits *const &binder, const std::function<bool()> &closing = nullptr)
{
    while (binder && binder->Busy) {
        if (closing && closing()) {
            binder->Abandon();
            return;
        }
        if (Application)
            Application->HandleMessage();
        else
            Sleep(1);
    }
}

void ReadAndWait(VtSNMPRequest2Edits *const &binder, const std::function<bool()> &closing)
{
    if (!binder)
        throw std::runtime_error("Get Unit Information Failed");
    if (binder->Mode == 0) {
        // Read as before, its failure raised, but a close lets it go as it does the walks.
        binder->GetRunningMessages(closing);
        return;
    }
    binder->Get();
    WaitForRead(binder, closing);
}

}  // namespace

void TMainForm::FormActivate(TObject *)
{
    if (Activated)
        return;
    UnitCount = 0;
    Activated = 1;

    std::unique_ptr<TWaitingForm> dialog(new TWaitingForm(this));
    WaitingForm = dialog.get();
    WaitingForm->SetCaption("Initializing Panel");
    WaitingForm->CloseEndsProgram = 1;
    WaitingForm->ShowModal();
    dialog.reset();
    WaitingForm = nullptr;
    if (EndDeviceRead())
        return;

    if (UnitCount >= 5)
        ApplyScrollingLayout();
}

void TMainForm::LoadDeviceInformation()
{
    TStatusPanel *status = StatusBar->Panels()->Items(0);

    // Each binder is made once; on a refresh they are only read again.
    if (!UnitTableRequest) {
        try {
            UnitTableRequest = new StartupTableBinder(this, UnitWalkLimit);
            UnitTableRequest->Request->VarList = VtSNMPVarList(CatalogueRows("MibEquipment#8"), MVT_FMV, 1);
            UnitTableRequest->SetMessageTarget(status);
            UnitTableRequest->BindListView(UnitListView, 1);
            static_cast<StartupTableBinder *>(UnitTableRequest)->RowsChanged = [this] {
                CopyUnitsToContext(UnitListView);
            };
        } catch (const std::exception &) {
            // The block's own text stands for whatever went wrong in it.
            SetStatusText("Initial  Unit Information Failed");
        }
    }
    if (!PortTableRequest) {
        try {
            PortTableRequest = new StartupTableBinder(this, PortWalkLimit);
            PortTableRequest->Request->VarList = VtSNMPVarList(CatalogueRows("MibSwitch#39"), MVT_FMV, 1);
            PortTableRequest->SetMessageTarget(status);
            PortTableRequest->BindListView(PortInfoListView, 1);
        } catch (const std::exception &) {
            SetStatusText("Initial Port Information Failed");
        }
    }
    if (!StackModeRequest) {
        try {
            StackModeRequest = new VtSNMPRequest2Edits(this);
            StackModeRequest->Request->VarList = VtSNMPVarList(CatalogueRows("MibEquipment#6"), SVT_SV, 0);
            StackModeRequest->SetMessageTarget(status);
            StackModeRequest->BindLabel(0, ST_StackMode);
            StackModeRequest->Mode = 0;
        } catch (const std::exception &) {
            SetStatusText("Initial Stack Information Failed");
        }
    }

    // A close of this window (or of the waiting dialog at the first start) stops the reads:
    // start-up is stopped whole rather than going on without what was not read.
    const auto closing = [this] { return DeviceReadStopped(); };
    for (VtSNMPRequest2Edits *binder : {UnitTableRequest, PortTableRequest})
        if (auto *table = dynamic_cast<StartupTableBinder *>(binder))
            table->Stopped = closing;
    ReadingDevice = 1;
    try {
        for (VtSNMPRequest2Edits **binder : {&UnitTableRequest, &PortTableRequest, &StackModeRequest}) {
            if (closing())
                break;
            ReadAndWait(*binder, closing);
        }
    } catch (const std::exception &) {
        // A silent device: the walks have shown their error already, the stacking-mode read
        // raises and this text replaces the line.
        SetStatusText("Get Unit Information Failed");
    }
    ReadingDevice = 0;
    // A close skips the rest of the sequence.
    if (closing())
        throw std::runtime_error("Start-up closed");
}

bool TMainForm::DeviceReadStopped()
{
    if (WaitingForm && WaitingForm->TakeClose())
        CloseAfterReading = 1;
    return CloseAfterReading || (Application && Application->Terminated());
}

std::function<bool()> TMainForm::ReadStopTest()
{
    if (!WaitingForm)
        return nullptr;
    return [this] { return DeviceReadStopped(); };
}

bool TMainForm::EndDeviceRead()
{
    if (CloseAfterReading) {
        CloseAfterReading = 0;
        Close();
        return true;
    }
    std::string text;
    if (WasCut(UnitTableRequest))
        text = "Unit table walk cut after " + std::to_string(UnitWalkLimit) + " rows";
    if (WasCut(PortTableRequest))
        text += (text.empty() ? "" : "; ") + std::string("Port table walk cut after ") +
                std::to_string(PortWalkLimit) + " rows";
    // Its own panel: the first LED poll rewrites panel 0 within seconds.
    ShowNotice(text);
    return false;
}

void TMainForm::FreeDeviceBinders()
{
    for (VtSNMPRequest2Edits **binder : {&UnitTableRequest, &PortTableRequest, &StackModeRequest}) {
        if (!*binder)
            continue;
        (*binder)->Request->Alive = 0;
        WaitForRead(*binder);
        delete *binder;
        *binder = nullptr;
    }
}
