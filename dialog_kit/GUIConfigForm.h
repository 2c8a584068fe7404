#pragma once
// The generic configuration dialog: a form into which a menu command places one editor panel,
// one table list or tab pages of these, one binder each. The form owns the binders.

#include "dialog_kit/GUIGenerator.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"

#include <cstdint>
#include <string>
#include <vector>

class VtSNMPRequest2Edits;

// Posted to the form at its construction; the first Get runs when the modal loop handles it.
constexpr unsigned ConfigFormRefreshMessage = WM_APP + 1234;

class TConfigForm : public TForm {
public:
    explicit TConfigForm(TComponent *AOwner);
    ~TConfigForm() override;

    uint8_t FormType = 0;  // 0 empty, 1 editor panel, 2 table list, 3 tab pages
    std::vector<VtSNMPRequest2Edits *> Binders;  // owned; a page's binder stands at its index
    TPageControl *PageControl = nullptr;
    VtSNMPRequest2Edits *ActiveBinder = nullptr;

    TSNMPEditorPanel *AddEditorPanel(VtSNMPRequest2Edits *Binder);
    // A null value means the table offers no such operation (its row is then -1).
    TSNMPListViewPanel *AddListViewPanel(VtSNMPRequest2Edits *Binder, int AddStatusRow, const char *AddStatusValue,
                                         int DeleteStatusRow, const char *DeleteStatusValue);
    void MakePageForm();
    TSNMPEditorPanel *AddEditorPage(const std::string &Caption, VtSNMPRequest2Edits *Binder);
    TSNMPListViewPanel *AddListViewPage(const std::string &Caption, VtSNMPRequest2Edits *Binder, int AddStatusRow,
                                        const char *AddStatusValue, int DeleteStatusRow,
                                        const char *DeleteStatusValue);
    void RefreshActive();

    void FormClose(TObject *Sender, TCloseAction &Action);
    void WndProc(TMessage &Message) override;

private:
    TSNMPEditorPanel *NewEditorPanel(TWinControl *AParent, VtSNMPRequest2Edits *Binder);
    TSNMPListViewPanel *NewListViewPanel(TWinControl *AParent, VtSNMPRequest2Edits *Binder, int AddStatusRow,
                                         const char *AddStatusValue, int DeleteStatusRow,
                                         const char *DeleteStatusValue);
    TTabSheet *NewPage(const std::string &Caption);
    void FitPage(TTabSheet *Page, TSNMPPanel *Frame);
    void ReleaseBinders();
    bool FClosing = false;
};
