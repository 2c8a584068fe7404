#pragma once
// The port picker a dialog embeds to pick ports of up to twelve stack units: one page per unit,
// each with a grid of numbered port check boxes.

#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

#include <string>
#include <vector>

class TStackingPortUitForm : public TForm {
public:
    explicit TStackingPortUitForm(TComponent *AOwner);
    ~TStackingPortUitForm() override;

    TPageControl *UnitPageControl;

    // Every port check box, page after page in creation order; box (u - 1) x 64 + p - 1 is
    // port p of unit u when every page holds 64.
    std::vector<TCheckBox *> PortCheckBoxes;
    // The unit pages in creation order: page n - 1 is unit n.
    std::vector<TTabSheet *> UnitPages;

    void FormCreate(TObject *Sender);

    void AddUnitPage(const std::string &Title, int FirstPort, int SlotCount, int PortsPerRow);
    void ShowUnitPorts(const std::string &UnitId, const std::string &ModelName, int FirstPort, int PortCount,
                       int PortsPerRow);
    void ClearAllPorts();

private:
    void CreatePortCheckBoxes(TScrollBox *Box, int SlotCount, int PortsPerRow);
};
