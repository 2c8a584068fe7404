/*
 * Declares the Ravelin form: its controls, the binder that reads and writes them, the access flags
 * saved for restoring after a Set, and the flag that orders the two threshold writes.
 */
#pragma once
// The Ravelin CPU-protection thresholds, mode and alarm state: each checked field is written
// in a SET of its own.

#include <cstdint>
#include <vector>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TRavelinCtrlForm : public TForm {
public:
    explicit TRavelinCtrlForm(TComponent *AOwner);
    ~TRavelinCtrlForm() override;

    TEdit *edtRising, *edtFalling;
    TComboBox *cbxMode, *cbxAlarm, *cbxCurrentState;
    TCheckBox *ckRising, *ckFalling, *ckAlarm, *ckMode;
    TLabel *lbFalling;
    TButton *btnGet, *btnSet, *btnClose, *btnCheckAll, *btnClearCheck;
    TStatusBar *stbStatus;

    VtSNMPRequest2Edits *Binder = nullptr;
    // The var list's access flags as they were right after binding; each Set restores them.
    std::vector<int32_t> SavedFlags;
    // True only during a Set that lowers the falling threshold while both are checked; the falling
    // one is then written first.
    bool FallingFirst = false;

    void FormCreate(TObject *Sender);
    void FormCloseQuery(TObject *Sender, bool &CanClose);
    void btnGetClick(TObject *Sender);
    void btnSetClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);
    void btnCheckAllClick(TObject *Sender);
    void btnClearCheckClick(TObject *Sender);
    void ChangeSetState(TObject *Sender);
    bool ValidateThresholds();
    void SendCheckedItems();
};

extern TRavelinCtrlForm *RavelinCtrlForm;
