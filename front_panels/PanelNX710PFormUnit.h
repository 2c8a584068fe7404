#pragma once
// The front panel of the NX-710P: five system LEDs (link and PoE besides the usual three),
// and a second set of LED hosts above the first that is hidden once polling runs.

#include <vector>

#include "front_panels/FrontPanelForm.h"
#include "platform/Timer.h"

class TPanelNX710PForm : public TFrontPanelForm {
public:
    explicit TPanelNX710PForm(TComponent *AOwner);

    std::vector<TPanel *> PoeHosts;  // "PowerLedPanel_Poe" ... "Combo4Panel_Poe"
    TComboBox *cmbxPOE = nullptr;
    TImage *Image3 = nullptr;
    TTimer *Timer1 = nullptr;

    void Image3Click(TObject *Sender);
    void Timer1Timer(TObject *Sender);

protected:
    void LedsStarted() override;
    void Closing() override;
};
