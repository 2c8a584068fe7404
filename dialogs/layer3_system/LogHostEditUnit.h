#pragma once
// The add/edit dialog of the system log host table. It has no binder of its own: the table form
// binds these controls to its binder, and Set runs that binder.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TLogHostEditForm : public TForm {
public:
    explicit TLogHostEditForm(TComponent *AOwner);
    ~TLogHostEditForm() override;

    enum { lmEdit = 1, lmAdd = 2 };

    TComboBox *cbxIndex;
    TComboBox *FacComboBox;
    TComboBox *SevComboBox;
    TEdit *PortEdit;
    TEdit *IPAddrEdit;
    TComboBox *StateComboBox;
    TComboBox *RowComboBox;
    TButton *SetButton;
    TButton *CloseButton;

    int Mode = lmEdit;
    // Access flags of the table form's items, saved before a SET that leaves columns out.
    std::vector<int32_t> SavedAccessFlags;

    void FormActivate(TObject *Sender);
    void SetButtonClick(TObject *Sender);
    void CloseButtonClick(TObject *Sender);

    // 514, or 6000 to 65535; a text that is no decimal number counts as -1.
    bool IsValidSyslogPort();
    // The address edit holds an acceptable host address (0.0.0.0 included); shows nothing.
    bool IsAcceptableHostIp();

private:
    bool CheckAdd();
    bool CheckEdit();
    bool AddressListed(const std::string &Address);
    // Leaves the items of empty controls out of the next SET.
    void ExcludeEmptyControls();
};

extern TLogHostEditForm *LogHostEditForm;
