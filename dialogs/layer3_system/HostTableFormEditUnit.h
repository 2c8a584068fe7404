#pragma once
// The add/edit dialog of the OSPF host table. Its controls are bound to the table form's
// binder, and Set runs that binder; the ticked boxes say which of Metric and AreaID go along.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class THostTableEditForm : public TForm {
public:
    enum { emEdit = 1, emAdd = 2 };

    explicit THostTableEditForm(TComponent *AOwner);
    ~THostTableEditForm() override;

    TCheckBox *CheckBox1;
    TCheckBox *CheckBox2;
    TCheckBox *CheckBox3;
    TCheckBox *CheckBox4;
    TCheckBox *CheckBox5;
    TEdit *IpEdit;
    TEdit *TypeEdit;
    TEdit *MetricEdit;
    TEdit *AreaIdEdit;
    TComboBox *StatusComboBox;
    TButton *SetButton;
    TButton *CheckAllButton;
    TButton *ClearButton;
    TButton *CloseButton;

    int EditMode = emAdd;
    std::vector<int32_t> SavedAccessFlags;

    void FormActivate(TObject *Sender);
    void SetButtonClick(TObject *Sender);
    void CheckAllButtonClick(TObject *Sender);
    void ClearButtonClick(TObject *Sender);
    void CloseButtonClick(TObject *Sender);

    // The address rules of an added host; refusals show their message.
    static bool CheckHostAddress(const std::string &Text);
    // A dotted quad; the two dot faults say "IP", the others "ip". The caller tests for empty.
    static bool IsValidIpText(const std::string &Text);

private:
    bool CheckEditInput();
    bool CheckAddInput();
    bool CheckAreaId(const std::string &EmptyMessage);
};

extern THostTableEditForm *HostTableEditForm;
