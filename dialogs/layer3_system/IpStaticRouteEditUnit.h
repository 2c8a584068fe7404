#pragma once
// The add dialog of the IPv4 static route table, in two modes: a route, or the default route.
// Its controls are bound to the table form's binder, and Set runs that binder.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TIpStaticRouteEditForm : public TForm {
public:
    enum { emAdd = 1, emDefaultRoute = 2 };

    explicit TIpStaticRouteEditForm(TComponent *AOwner);
    ~TIpStaticRouteEditForm() override;

    TEdit *DesEdit;
    TEdit *MaskEdit;
    TComboBox *BakeupComboBox;
    TEdit *NextHopEdit;
    TEdit *MetricEdit;
    TComboBox *StatusComboBox;
    TButton *SetButton;
    TButton *CloseButton;

    int EditMode = emAdd;
    std::vector<int32_t> SavedAccessFlags;

    void FormActivate(TObject *Sender);
    void SetButtonClick(TObject *Sender);
    void CloseButtonClick(TObject *Sender);

    bool CheckAddRoute();
    bool CheckDefaultRoute();
    static bool IsClassfulMask(const std::string &Mask);

private:
    bool CheckNextHopAndMetric();
};

extern TIpStaticRouteEditForm *IpStaticRouteEditForm;
