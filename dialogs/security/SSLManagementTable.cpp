/*
 * Reads and writes the SSL settings through one binder. The state combo and the cache time-out are
 * bound directly. The four cipher-suite combos map to and from a hidden edit bound to the suite
 * octet string. After each successful read the OnGetDone callback decodes that edit into the
 * combos, and a Set encodes the combos back into it first.
 */
#include "dialogs/security/SSLManagementTable.h"

#include "dialogs/common/FormKit.h"
#include "dialogs/common/FormScaling.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <cctype>
#include <exception>


TSSLManagementForm *SSLManagementForm = nullptr;

namespace {

// Labels in the same order as the combos and SuiteBits.
const char *const SuiteNames[4] = {"RSA-with-RC4-128-MD5", "RSA-with-3DES-EDE-CBC-SHA",
                                   "DHE-DSS-with-3DES-EDE-CBC-SHA", "RSA-EXPORT-with-RC4-40-MD5"};
// Suite k is bit k of the octet, counted from its most significant bit.
const int SuiteBits[4] = {8, 4, 2, 1};

}  // namespace

TSSLManagementForm::TSSLManagementForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "SSLManagementForm";
    SetBounds(0, 0, 450, 330);
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSingle);
    StatusBar1 = FormKit::StatusBar(this, "StatusBar1", 1);
    FormKit::Label(this, "SSL Status", 16, 20);
    cbxSSLVersion = FormKit::DropDownList(this, "cbxSSLVersion", 250, 16, 160);
    TComboBox **suites[4] = {&cbxciphersuites1, &cbxciphersuites2, &cbxciphersuites3, &cbxciphersuites4};
    for (int k = 0; k < 4; ++k) {
        FormKit::Label(this, SuiteNames[k], 16, 52 + 32 * k);
        TComboBox *combo = FormKit::DropDownList(this, "cbxciphersuites" + std::to_string(k + 1), 250, 48 + 32 * k, 160);
        // Item 0 is disabled and item 1 enabled, so a combo's item index equals its suite's bit.
        combo->Items()->Add("disabled");
        combo->Items()->Add("enabled");
        *suites[k] = combo;
    }
    FormKit::Label(this, "Cache Time Out", 16, 180);
    edtCacheTimeOut = FormKit::Edit(this, "edtCacheTimeOut", 250, 176, 160);
    edtciphersuites = FormKit::Edit(this, "edtciphersuites", 16, 210, 40);
    // Hidden: it only carries the raw octet text between the binder and the combos.
    edtciphersuites->SetVisible(false);
    btnGet = FormKit::Button(this, "btnGet", "Refresh", 250, 220);
    btnSet = FormKit::Button(this, "btnSet", "Set", 335, 220);
    ScaleDedicatedForm(this);

    btnGet->OnClick = [this](TObject *S) { btnGetClick(S); };
    btnSet->OnClick = [this](TObject *S) { btnSetClick(S); };
    OnClose = [this](TObject *S, TCloseAction &A) { FormClose(S, A); };
    OnCreate = [this](TObject *S) { FormCreate(S); };
    DoCreate();
}

// The binder goes with the form: no reply of an outstanding read may reach it afterwards.
TSSLManagementForm::~TSSLManagementForm() { FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle); }

void TSSLManagementForm::FormCreate(TObject *)
{
    try {
        Binder = new VtSNMPRequest2Edits(this);
        Binder->Request->VarList = VtSNMPVarList(CatalogueRows("MibMgmtSecurity#7"), SVT_SV, 0);
        Binder->BindComboBox(0, cbxSSLVersion);
        Binder->BindEdits(1, "%s{l2}", edtciphersuites);
        Binder->BindEdits(2, "%s", edtCacheTimeOut);
        // Every read that completes calls ShowCipherSuites with this form as the context.
        Binder->OnGetDone.Set(&TSSLManagementForm::ShowCipherSuites, this);
        Binder->SetMessageTarget(StatusBar1);
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::SetPanelText(StatusBar1, e.what());
    }
}

void TSSLManagementForm::FormClose(TObject *, TCloseAction &) { FormKit::StopAndFreeBinder(Binder, FormKit::BinderWait::UntilIdle); }

TComboBox *TSSLManagementForm::Suite(int k) const
{
    TComboBox *const suites[4] = {cbxciphersuites1, cbxciphersuites2, cbxciphersuites3, cbxciphersuites4};
    // k must lie between 0 and 3; nothing here checks it.
    return suites[k];
}

void TSSLManagementForm::btnGetClick(TObject *)
{
    if (!Binder)
        return;
    try {
        Binder->Get();
    } catch (const std::exception &e) {
        FormKit::SetPanelText(StatusBar1, e.what());
    }
}

void TSSLManagementForm::ShowCipherSuites(void *Context, VtSNMPRequest2Controls *, VtSNMPError &Result)
{
    // A failed read leaves the combos as they were.
    if (Result.Code == 0)
        static_cast<TSSLManagementForm *>(Context)->DecodeCipherSuites();
}

void TSSLManagementForm::DecodeCipherSuites()
{
    const std::string text = edtciphersuites->Text();
    // Only a two-character value is decoded; its first hex digit holds the four suite bits and the
    // second is ignored.
    if (text.size() != 2)
        return;
    // Example: for "A0", A is 10 = 8 + 2, so suites 0 and 2 show enabled and suites 1 and 3
    // disabled. A non-hex first character changes nothing.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    int value;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    else
        return;
    for (int k = 0; k < 4; ++k)
        Suite(k)->SetItemIndex((value & SuiteBits[k]) ? 1 : 0);
}

std::string TSSLManagementForm::EncodeCipherSuites()
{
    int value = 0;
    for (int k = 0; k < 4; ++k)
        if (Suite(k)->ItemIndex() == 1)
            value += SuiteBits[k];
    // value ranges from 0 to 15 and picks one hex digit; for example, suites 0 and 3 enabled give
    // 8 + 1 = 9, which yields "9".
    return std::string(1, "0123456789ABCDEF"[value]);
}

void TSSLManagementForm::btnSetClick(TObject *)
{
    // A combo with no item chosen has empty text, so a Set made before the suites were decoded is
    // refused.
    bool empty = cbxSSLVersion->Text().empty() || edtCacheTimeOut->Text().empty();
    for (int k = 0; k < 4; ++k)
        empty = empty || Suite(k)->Text().empty();
    if (empty) {
        MessageBox(this, "Some items are empty.", ExeFileName(), MB_OK | MB_ICONWARNING);
        FormKit::FocusIfEnabled(btnSet);
        return;
    }
    if (!Binder)
        return;
    // The appended "0" gives the two-character form that DecodeCipherSuites expects: "9" becomes
    // "90".
    edtciphersuites->SetText(EncodeCipherSuites() + "0");
    try {
        Binder->Set(1, 1);
    } catch (const std::exception &e) {
        FormKit::SetPanelText(StatusBar1, e.what());
    }
}
