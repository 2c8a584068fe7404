#pragma once
// Traffic segmentation: per port, the ports to which it may forward traffic. The table is read
// asynchronously; Refresh and Set wait until a read has ended or been stopped.

#include <memory>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Controls;
class VtSNMPRequest2Edits;
struct VtSNMPError;

class TTrafficSegmentationForm : public TForm {
public:
    explicit TTrafficSegmentationForm(TComponent *AOwner);
    ~TTrafficSegmentationForm() override;

    TListView *LV_TrafficForward;
    TStaticText *ST_Port;  // hidden: the selected row's global port number
    TLabel *Label_Port;
    TEdit *Combo_Port;
    TLabel *Label_Unit;
    TEdit *Combo_Unit;
    TPanel *Panel4;
    TStaticText *StaticText1;
    TButton *BT_Get;
    TButton *BT_Set;
    TButton *StopBtn;
    TStatusBar *StatusBar1;

    std::unique_ptr<VtSNMPRequest2Edits> Binder;
    TStackingPortUitForm *PortGrid = nullptr;
    // Whether the last table read has ended (or was stopped).
    bool Ready = false;

    void FormCreate(TObject *Sender);
    void BT_GetClick(TObject *Sender);
    void BT_SetClick(TObject *Sender);
    void StopBtnClick(TObject *Sender);
    void LV_TrafficForwardClick(TObject *Sender);
    void LV_TrafficForwardChange(TObject *Sender, TListItem *Item, TItemChange Change);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void ClearSegmentPorts();

private:
    void BuildLayout();
    void ShowRowCount();
    bool ReadyForStep();
    static void ReadDone(void *Context, VtSNMPRequest2Controls *Binder, VtSNMPError &Result);
};
