#pragma once
// Spanning tree on or off for the whole device. Switching it on keeps the device busy, so the
// progress dialog sends the change itself and gives the device its time.

#include "dialog_kit/Progress.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TSpanningTreeAlgorithmForm : public TForm {
public:
    explicit TSpanningTreeAlgorithmForm(TComponent *AOwner);
    ~TSpanningTreeAlgorithmForm() override;

    TComboBox *ComboBox1;
    TButton *GetButton;
    TButton *SetButton;
    TStatusBar *StatusBar1;

    VtSNMPRequest2Edits *AlgorithmRequest = nullptr;

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void GetButtonClick(TObject *Sender);
    void SetButtonClick(TObject *Sender);
};
