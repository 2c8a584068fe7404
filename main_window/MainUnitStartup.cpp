// The main window's start-up sequence: the first activation reads the device under the
// waiting dialog; LoadDeviceInformation creates and reads the unit, port and stacking binders.
#include "main_window/MainUnit.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "main_window/WaitingFormUnit.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

namespace {

// Runs window messages while the binder exists and has a read out; the read ends by its
// reply or its time-out, both delivered from the session's timer.
void WaitForRead(VtSNMPRequest2Edits *const &binder)
{
    while (binder && binder->Busy) {
        if (Application)
            Application->ProcessMessages();
        if (binder && binder->Busy)
            Sleep(1);
    }
}

void ReadAndWait(VtSNMPRequest2Edits *const &binder)
{
    if (!binder)
        throw std::runtime_error("Get Unit Information Failed");
    binder->Get();
    WaitForRead(binder);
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
    WaitingForm->ShowModal();
    dialog.reset();
    WaitingForm = nullptr;

    if (UnitCount >= 5)
        ApplyScrollingLayout();
}

void TMainForm::LoadDeviceInformation()
{
    TStatusPanel *status = StatusBar->Panels()->Items(0);

    // Each binder is made once; on a refresh they are only read again.
    if (!UnitTableRequest) {
        try {
            UnitTableRequest = new VtSNMPRequest2Edits(this);
            UnitTableRequest->Request->VarList = VtSNMPVarList(CatalogueRows("MibEquipment#8"), MVT_FMV, 1);
            UnitTableRequest->SetMessageTarget(status);
            UnitTableRequest->BindListView(UnitListView, 1);
        } catch (const std::exception &) {
            // The block's own text stands for whatever went wrong in it.
            SetStatusText("Initial  Unit Information Failed");
        }
    }
    if (!PortTableRequest) {
        try {
            PortTableRequest = new VtSNMPRequest2Edits(this);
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

    try {
        ReadAndWait(UnitTableRequest);
        ReadAndWait(PortTableRequest);
        ReadAndWait(StackModeRequest);
    } catch (const std::exception &) {
        // A silent device: the asynchronous reads have shown their error already, the
        // synchronous stacking-mode read raises and this text replaces the line.
        SetStatusText("Get Unit Information Failed");
    }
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
