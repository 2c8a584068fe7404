#pragma once
// The add dialog of the IPv6 static route table, in two modes: a route, or the default route.
// Its controls are bound to the table form's binder, and Set runs that binder.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TIpv6StaticRouteEditForm : public TForm {
public:
    enum { emAdd = 1, emDefaultRoute = 2 };

    explicit TIpv6StaticRouteEditForm(TComponent *AOwner);
    ~TIpv6StaticRouteEditForm() override;

    TEdit *edtDst;
    TEdit *edtMask;
    TEdit *edtNextHop;
    TEdit *edtMetric;
    TComboBox *cbxStatus;
    TButton *btnSet;
    TButton *btnClose;

    int EditMode = emAdd;
    std::vector<int32_t> SavedAccessFlags;

    void FormActivate(TObject *Sender);
    void btnSetClick(TObject *Sender);
    void btnCloseClick(TObject *Sender);

    bool CheckIpv6Route();
    // A prefix mask in 32 hex digits: "f"s, at most one of "e", "c", "8" or "0", then zeros.
    static bool IsValidIpv6MaskText(const std::string &Mask);
};

extern TIpv6StaticRouteEditForm *Ipv6StaticRouteEditForm;
