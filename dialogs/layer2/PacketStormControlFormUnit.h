#pragma once
// Packet storm control: the switch-wide list of ports with storm recovery on, and the storm
// trap setting, read and written as one scalar group.

#include <memory>

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TStackingPortUitForm;
class VtSNMPRequest2Edits;

class TPacketStormControlForm : public TForm {
public:
    explicit TPacketStormControlForm(TComponent *AOwner);
    ~TPacketStormControlForm() override;

    TPanel *StackingPortPanel;
    TGroupBox *gbStackingPort;  // "Packet Storm Recover"
    TRadioGroup *rgPktStromTrapCtrl;
    TButton *btnGet;
    TButton *btnSet;
    TButton *btnClose;
    TStatusBar *StatusBar1;

    std::unique_ptr<VtSNMPRequest2Edits> Binder;
    TStackingPortUitForm *PortGrid = nullptr;

    void FormCreate(TObject *Sender);
    void btnGetClick(TObject *Sender);
    void btnSetClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);

private:
    void BuildLayout();
};

extern TPacketStormControlForm *PacketStormControlForm;
