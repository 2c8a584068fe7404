#pragma once
// The add and edit dialog of the RADIUS server list: its controls are bound to the list form's
// binder, and its Set writes through it.

#include <cstdint>
#include <vector>

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TRadiusServerForm;

class TRadiusServerEditForm : public TForm {
public:
    // Owner: the list form, whose binder and list view the dialog works on.
    explicit TRadiusServerEditForm(TRadiusServerForm *AOwner);
    ~TRadiusServerEditForm() override;

    TComboBox *IndexComboBox;
    TEdit *IpEdit, *KeyEdit, *PortIndexEdit, *AccountPortEdit;
    TComboBox *StatusComboBox;
    TButton *SetButton, *CloseButton;

    int32_t EditMode = 0;  // 1 edit, 2 add
    std::vector<int32_t> SavedFlags;

    void FormActivate(TObject *Sender);
    void SetButtonClick(TObject *Sender);
    void CloseButtonClick(TObject *Sender);
    bool IsValidServerIpText();
    bool IsReservedServerIp();
    bool IsDuplicateServer();

    static constexpr int32_t EditModeEdit = 1;
    static constexpr int32_t EditModeAdd = 2;

private:
    void SetInAddMode();
    void SetInEditMode();
    // The address checks in the order each mode makes them; false stops the Set.
    bool CheckAddress(bool ReservedFirst);
    TRadiusServerForm *ListForm;
};

extern TRadiusServerEditForm *RadiusServerEditForm;
