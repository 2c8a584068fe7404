#pragma once
// The edit dialog of the DVMRP interfaces. Its controls are bound to the table form's binder,
// and Set runs that binder.

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TDvrmpInterfaceEditForm : public TForm {
public:
    explicit TDvrmpInterfaceEditForm(TComponent *AOwner);
    ~TDvrmpInterfaceEditForm() override;

    TEdit *InterfaceIndexEdit;
    TEdit *AddressEdit;
    TEdit *MetricEdit;
    TEdit *ProbeEdit;
    TEdit *TimeoutEdit;
    TComboBox *StateComboBox;
    TEdit *BadPacketsEdit;
    TEdit *BadRoutesEdit;
    TButton *ButtonSet;

    void FormActivate(TObject *Sender);
    void ButtonSetClick(TObject *Sender);
};

extern TDvrmpInterfaceEditForm *DvrmpInterfaceEditForm;
