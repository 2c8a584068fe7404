#pragma once
// The hidden flag form: two idle flags that some layer-2 dialogs wait on while their
// asynchronous reads run.

#include <cstdint>

#include "platform/Forms.h"

class VtSNMPRequest2Controls;
struct VtSNMPError;

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent *AOwner);
    ~TForm1() override;

    uint8_t GetIdleFlag = 0;
    uint8_t SetIdleFlag = 0;
};

extern TForm1 *Form1;

// A completion for a binder's OnGetDone whose data is the TForm1: whatever the
// result, both idle flags go to 1.
void RequestIdleCallback(void *Data, VtSNMPRequest2Controls *Binder, VtSNMPError &Error);
