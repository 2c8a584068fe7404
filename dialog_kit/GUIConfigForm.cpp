#include "dialog_kit/GUIConfigForm.h"

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Timer.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

TConfigForm::TConfigForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "ConfigForm";
    SetCaption("ConfigForm");
    SetWidth(159);
    SetHeight(105);
    SetColor(clBtnFace);
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    SetPosition(poMainFormCenter);
    // Handled once a message loop runs: for a modal dialog, after the command has placed its
    // panels and called the modal show.
    PostMessage(this, ConfigFormRefreshMessage);
}

TConfigForm::~TConfigForm()
{
    // A dialog freed without being closed still stops and frees its binders.
    ReleaseBinders();
}

void TConfigForm::WndProc(TMessage &Message)
{
    if (Message.Msg == ConfigFormRefreshMessage) {
        RefreshActive();
        return;
    }
    TForm::WndProc(Message);
}

TSNMPEditorPanel *TConfigForm::NewEditorPanel(TWinControl *AParent, VtSNMPRequest2Edits *Binder)
{
    Binders.push_back(Binder);
    auto *panel = new TSNMPEditorPanel(AParent, Binder);
    panel->MsgPanel->Memo->SetReadOnly(true);
    panel->FitForm(this);
    return panel;
}

TSNMPListViewPanel *TConfigForm::NewListViewPanel(TWinControl *AParent, VtSNMPRequest2Edits *Binder,
                                                  int AddStatusRow, const char *AddStatusValue,
                                                  int DeleteStatusRow, const char *DeleteStatusValue)
{
    Binders.push_back(Binder);
    auto *panel = new TSNMPListViewPanel(AParent, Binder);
    panel->MsgPanel->Memo->SetReadOnly(true);
    panel->FitForm(this);
    if (AddStatusValue)
        panel->SetAddStatus(AddStatusRow, AddStatusValue);
    if (DeleteStatusValue)
        panel->SetDeleteStatus(DeleteStatusRow, DeleteStatusValue);
    return panel;
}

TSNMPEditorPanel *TConfigForm::AddEditorPanel(VtSNMPRequest2Edits *Binder)
{
    if (FormType != 0)
        throw std::runtime_error("Can not change Type of a Config Form!");
    FormType = 1;
    TSNMPEditorPanel *panel = NewEditorPanel(this, Binder);
    if (ClientWidth() < panel->Width())
        SetClientWidth(panel->Width());
    if (ClientHeight() < panel->Height())
        SetClientHeight(panel->Height());
    return panel;
}

TSNMPListViewPanel *TConfigForm::AddListViewPanel(VtSNMPRequest2Edits *Binder, int AddStatusRow,
                                                  const char *AddStatusValue, int DeleteStatusRow,
                                                  const char *DeleteStatusValue)
{
    if (FormType != 0)
        throw std::runtime_error("Can not change Type of a Config Form!");
    FormType = 2;
    TSNMPListViewPanel *panel =
        NewListViewPanel(this, Binder, AddStatusRow, AddStatusValue, DeleteStatusRow, DeleteStatusValue);
    if (ClientWidth() < panel->Width())
        SetClientWidth(panel->Width());
    if (ClientHeight() < panel->Height())
        SetClientHeight(panel->Height());
    return panel;
}

void TConfigForm::MakePageForm()
{
    if (FormType != 0)
        throw std::runtime_error("Can not change Type of a Config Form!");
    FormType = 3;
    PageControl = new TPageControl(this);
    PageControl->SetParent(this);
    PageControl->SetMultiLine(true);
    PageControl->OnChange = [this](TObject *) { RefreshActive(); };
}

TTabSheet *TConfigForm::NewPage(const std::string &Caption)
{
    auto *page = new TTabSheet(PageControl);
    page->SetCaption(Caption);
    page->Tag = PageControl->PageCount();  // its index, and its binder's in the binder list
    page->SetAlign(alNone);
    page->SetPageControl(PageControl);
    return page;
}

void TConfigForm::FitPage(TTabSheet *Page, TSNMPPanel *Frame)
{
    PageControl->SetAlign(alNone);
    if (Page->Width() < Frame->Width())
        Page->SetWidth(Frame->Width());
    if (Page->Height() < Frame->Height())
        Page->SetHeight(Frame->Height());
    if (PageControl->Width() < Page->Width())
        PageControl->SetWidth(Page->Width());
    if (PageControl->Height() < Page->Height() + PageControl->TabHeight())
        PageControl->SetHeight(Page->Height() + PageControl->TabHeight());
    // The page control itself keeps its pages filling the area under the tabs.
    if (ClientWidth() < PageControl->Width())
        SetClientWidth(PageControl->Width());
    if (ClientHeight() < PageControl->Height())
        SetClientHeight(PageControl->Height());
    PageControl->SetAlign(alClient);
}

TSNMPEditorPanel *TConfigForm::AddEditorPage(const std::string &Caption, VtSNMPRequest2Edits *Binder)
{
    if (FormType != 3)
        throw std::runtime_error("Can not add editor page to a none-page pannel!");
    TTabSheet *page = NewPage(Caption);
    TSNMPEditorPanel *panel = NewEditorPanel(page, Binder);
    FitPage(page, panel);
    return panel;
}

TSNMPListViewPanel *TConfigForm::AddListViewPage(const std::string &Caption, VtSNMPRequest2Edits *Binder,
                                                 int AddStatusRow, const char *AddStatusValue, int DeleteStatusRow,
                                                 const char *DeleteStatusValue)
{
    if (FormType != 3)
        throw std::runtime_error("Can not add listview page to a none-page pannel!");
    TTabSheet *page = NewPage(Caption);
    PageControl->SetAlign(alNone);
    TSNMPListViewPanel *panel =
        NewListViewPanel(page, Binder, AddStatusRow, AddStatusValue, DeleteStatusRow, DeleteStatusValue);
    FitPage(page, panel);
    return panel;
}

void TConfigForm::RefreshActive()
{
    if (FClosing)
        return;  // the binders are being stopped and freed
    VtSNMPRequest2Edits *binder = nullptr;
    switch (FormType) {
    case 0:
        return;
    case 1:
    case 2:
        if (Binders.empty())
            return;
        binder = Binders.front();
        break;
    case 3: {
        TTabSheet *page = PageControl ? PageControl->ActivePage() : nullptr;
        if (!page || page->Tag < 0 || page->Tag >= static_cast<int>(Binders.size()))
            return;
        binder = Binders[static_cast<size_t>(page->Tag)];
        break;
    }
    default:
        throw std::runtime_error("Refresh a Form with unknown Form Type!");
    }

    // The page left stops its walk; the page in front reads anew.
    if (ActiveBinder)
        ActiveBinder->Request->Alive = 0;
    ActiveBinder = binder;
    binder->Request->Alive = 1;
    // A walk of this page that was stopped but has not ended yet goes on now that it is alive
    // again; a second walk into the same list would double its rows.
    if (binder->Busy)
        return;
    try {
        binder->Get();
    } catch (const std::exception &e) {
        binder->ShowResult(e.what());
    }
}

void TConfigForm::ReleaseBinders()
{
    for (VtSNMPRequest2Edits *binder : Binders) {
        // A stopped walk sends no further step: its last one ends within its time-out times its
        // tries. A reply later than that is dropped by the binder's destructor.
        VtSNMPRequest &request = *binder->Request;
        request.Alive = 0;
        const uint32_t limit = static_cast<uint32_t>(std::max(request.Timeout, 0)) * 10u *
                                   static_cast<uint32_t>(std::max(request.Retries, 0) + 1) +
                               1000u;
        const uint32_t start = GetTickCount();
        while (binder->Busy && GetTickCount() - start < limit) {
            if (Application)
                Application->ProcessMessages();
            if (binder->Busy)
                Sleep(1);
        }
        delete binder;
    }
    Binders.clear();
    ActiveBinder = nullptr;
}

void TConfigForm::FormClose(TObject *Sender, TCloseAction &Action)
{
    // No input while the binders are stopped: a page change or a Refresh now would reach a
    // binder about to be freed.
    FClosing = true;
    SetEnabled(false);
    ReleaseBinders();
}
