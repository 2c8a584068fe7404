// The layer-3 tables whose add dialog shares its controls with the selection, against the
// simulated switch: once the add dialog closes, a Delete or Edit sends nothing until a row is
// chosen again, and then goes to exactly that row, never to what was typed in the dialog.
#include "dialogs/layer3_system/ARPIPV6ControlFormEditUnit.h"
#include "dialogs/layer3_system/ARPIPV6ControlFormUnit.h"
#include "dialogs/layer3_system/BOOTCtrlTableFormUnit.h"
#include "dialogs/layer3_system/DNSCtrlAddFormUnit.h"
#include "dialogs/layer3_system/DNSCtrlFormUnit.h"
#include "dialogs/layer3_system/Ipv6StaticRouteEditUnit.h"
#include "dialogs/layer3_system/Ipv6StaticRouteUnit.h"
#include "dialogs/layer3_system/LogHostEditUnit.h"
#include "dialogs/layer3_system/NewBootpCtrlFormUnit.h"
#include "dialogs/layer3_system/SystemLogHostUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/L3SysTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using l3_test::AfterActivate;
using l3_test::PumpUntil;
using l3_test::ScriptedBoxes;

constexpr int kWaitMs = 30000;

const std::string Ipv6RouteCol = "1.3.6.1.4.1.32473.12.26.3.1.1.";
const std::string Ipv6NeighbourCol = "1.3.6.1.4.1.32473.12.26.4.7.1.";
const std::string BootpState = "1.3.6.1.4.1.32473.11.70.9.3.3.1.4.1.3.";
const std::string DnsState = "1.3.6.1.4.1.32473.11.70.9.3.3.2.6.1.3.";
const std::string LogHostCol = "1.3.6.1.4.1.32473.12.12.2.1.";
const std::string Fe80_1Index = "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1";

// One table form as the test drives it.
struct Subject {
    std::unique_ptr<TForm> Form;
    TListView *List = nullptr;
    TForm *Dialog = nullptr;
    TControl *AddButton = nullptr;
    TControl *DeleteButton = nullptr;
    std::function<bool()> Busy;
    int Rows = 0;
};

struct Case {
    const char *Name;
    Subject (*Open)(vt_test::SimSwitch &Switch);
    int Row;  // the row the user selects before the add dialog
    // Typed in the add dialog, which is then closed without a Set.
    void (*TypeAnotherRow)(Subject &S);
    // Whether Delete is disabled once the dialog is closed (else it is refused when clicked).
    bool DeleteDisabled;
    // The refusal of a Delete clicked without a selection: a message box or the memo's last line.
    const char *RefusalBox;
    const char *RefusalMemo;
    // The act on the row (Delete, or Edit by a double-click on it) and what it must send.
    void (*Act)(Subject &S, int Row);
    std::vector<std::string> Sent;
};

void PrintTo(const Case &C, std::ostream *Os) { *Os << C.Name; }

template <class F> F *Typed(Subject &S) { return static_cast<F *>(S.Form.get()); }

// A press on the row as the window system delivers it to the shown form.
void PressRow(Subject &S, int Row)
{
    S.Form->Show();
    gui_test::MouseClickRow(S.List, Row);
}

void ClickDelete(Subject &S, int Row)
{
    PressRow(S, Row);
    S.DeleteButton->Click();
}

Subject OpenIpv6Routes(vt_test::SimSwitch &)
{
    Subject s;
    auto *form = new TIpv6StaticRouteForm(nullptr);
    s.Form.reset(form);
    Ipv6StaticRouteForm = form;
    s.List = form->ListView1;
    s.Dialog = Ipv6StaticRouteEditForm;
    s.AddButton = form->btnAdd;
    s.DeleteButton = form->btnDelete;
    s.Busy = [form] { return form->Binder->Busy != 0; };
    s.Rows = 8;
    return s;
}

Subject OpenIpv6RoutesForDefault(vt_test::SimSwitch &Switch)
{
    Subject s = OpenIpv6Routes(Switch);
    s.AddButton = Typed<TIpv6StaticRouteForm>(s)->btnAddDefault;
    return s;
}

void TypeIpv6Route(Subject &)
{
    TIpv6StaticRouteEditForm *dlg = Ipv6StaticRouteEditForm;
    dlg->edtDst->SetText("20010DB8000000000000000000000000");
    dlg->edtMask->SetText(std::string(16, 'F') + std::string(16, '0'));
    dlg->edtNextHop->SetText("FE800000000000000000000000000009");
    dlg->btnClose->Click();
}

// The default-route dialog fills ::/:: itself; the user closes it untouched.
void LeaveDefaultRouteUntouched(Subject &) { Ipv6StaticRouteEditForm->btnClose->Click(); }

Subject OpenIpv6Neighbours(vt_test::SimSwitch &)
{
    Subject s;
    auto *form = new TARPIPV6ControlForm(nullptr);
    s.Form.reset(form);
    ARPIPV6ControlForm = form;
    s.List = form->ListView1;
    s.Dialog = ARPIPv6ControlEditForm;
    s.AddButton = form->btnAdd;
    s.DeleteButton = form->btnDelete;
    s.Busy = [form] { return form->Binder->Busy != 0; };
    s.Rows = 24;
    return s;
}

void TypeIpv6Neighbour(Subject &)
{
    TARPIPv6ControlEditForm *dlg = ARPIPv6ControlEditForm;
    dlg->edtAddress->SetText("FE800000000000000000000000000009");
    dlg->edtMac->SetText("001122AA0009");
    dlg->btnClose->Click();
}

Subject OpenBootpRelay(vt_test::SimSwitch &)
{
    Subject s;
    auto *form = new TBOOTCtrlTableForm(nullptr);
    s.Form.reset(form);
    BOOTCtrlTableForm = form;
    s.List = form->ListView1;
    s.Dialog = NewBootpCtrlForm;
    s.AddButton = form->AddBtn;
    s.DeleteButton = form->DeleteBtn;
    s.Busy = [form] { return form->Binder->Busy != 0; };
    s.Rows = 4;
    return s;
}

void TypeBootpPair(Subject &)
{
    NewBootpCtrlForm->Edit1->SetText("gamma");
    NewBootpCtrlForm->Edit2->SetText("10.1.1.1");
    NewBootpCtrlForm->BitBtn1->Click();
}

Subject OpenDnsRelay(vt_test::SimSwitch &)
{
    Subject s;
    auto *form = new TDNSCtrlForm(nullptr);
    s.Form.reset(form);
    DNSCtrlForm = form;
    s.List = form->ListView1;
    s.Dialog = DNSCtrlAddForm;
    s.AddButton = form->btnAdd;
    s.DeleteButton = form->btnDelete;
    s.Busy = [form] { return form->Binder->Busy != 0; };
    s.Rows = 4;
    return s;
}

void TypeDnsEntry(Subject &)
{
    DNSCtrlAddForm->edtName->SetText("www");
    DNSCtrlAddForm->edtIP->SetText("10.1.1.9");
    DNSCtrlAddForm->btnClose->Click();
}

Subject OpenLogHosts(vt_test::SimSwitch &Switch)
{
    // A second host at index 2 beside the profile's host at index 1.
    Switch.setValue(LogHostCol + "2.2", "ipaddress", "10.1.1.2");
    Switch.setValue(LogHostCol + "3.2", "integer", "5");
    Switch.setValue(LogHostCol + "4.2", "integer", "2");
    Switch.setValue(LogHostCol + "5.2", "integer", "514");
    Switch.setValue(LogHostCol + "6.2", "integer", "2");
    Switch.setValue(LogHostCol + "7.2", "integer", "1");
    Subject s;
    auto *form = new TSystemLogHostForm(nullptr);
    s.Form.reset(form);
    SystemLogHostForm = form;
    s.List = form->ListView1;
    s.Dialog = LogHostEditForm;
    s.AddButton = form->AddButton;
    s.DeleteButton = form->DeleteButton;
    s.Busy = [form] { return form->Binder->Busy != 0; };
    s.Rows = 2;
    return s;
}

void TypeLogHost(Subject &)
{
    TLogHostEditForm *dlg = LogHostEditForm;
    dlg->cbxIndex->SetItemIndex(dlg->cbxIndex->Items()->IndexOf("swSysLogServerIndex-3"));
    dlg->IPAddrEdit->SetText("10.1.1.3");
    dlg->PortEdit->SetText("600");
    dlg->CloseButton->Click();
}

// A double-click on the row opens its Edit dialog, whose Set the user clicks unchanged.
void DoubleClickEdit(Subject &S, int Row)
{
    AfterActivate run(S.Dialog, [] { LogHostEditForm->SetButton->Click(); });
    S.Form->Show();
    gui_test::MouseDoubleClickRow(S.List, Row);
    EXPECT_TRUE(run.Ran());
}

const Case kCases[] = {
    {"Ipv6StaticRouteAdd", OpenIpv6Routes, 0, TypeIpv6Route, true, "Choose the item first.", nullptr, ClickDelete,
     {Ipv6RouteCol + "5." + Fe80_1Index + "." + Fe80_1Index + "." + Fe80_1Index + "=2"}},
    {"Ipv6StaticRouteAddDefault", OpenIpv6RoutesForDefault, 0, LeaveDefaultRouteUntouched, true,
     "Choose the item first.", nullptr, ClickDelete,
     {Ipv6RouteCol + "5." + Fe80_1Index + "." + Fe80_1Index + "." + Fe80_1Index + "=2"}},
    {"Ipv6Neighbour", OpenIpv6Neighbours, 1, TypeIpv6Neighbour, true, "Choose the item first.", nullptr, ClickDelete,
     {Ipv6NeighbourCol + "4.1.254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.2=2"}},
    {"BootpRelay", OpenBootpRelay, 3, TypeBootpPair, false, nullptr, "Choose the item first.", ClickDelete,
     {BootpState + "5.97.108.112.104.97.10.90.90.2=2"}},
    {"DnsRelay", OpenDnsRelay, 2, TypeDnsEntry, true, nullptr, nullptr, ClickDelete,
     {DnsState + "5.97.108.112.104.97.10.90.90.1=2"}},
    {"SystemLogHost", OpenLogHosts, 1, TypeLogHost, true, "Choose the item first.", nullptr, DoubleClickEdit,
     {LogHostCol + "2.2=10.1.1.2", LogHostCol + "3.2=5", LogHostCol + "4.2=2", LogHostCol + "5.2=514",
      LogHostCol + "6.2=2"}},
};

class SharedDialogSelection : public l3_test::L3Fixture, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override
    {
        S.Form.reset();
        L3Fixture::TearDown();
    }

    bool Idle(int Rows)
    {
        return PumpUntil([&] { return S.List->Items()->Count() == Rows && !S.Busy(); }, kWaitMs);
    }

    Subject S;
};

TEST_P(SharedDialogSelection, AfterTheAddDialogNothingIsSentUntilARowIsChosenAndThenOnlyForIt)
{
    const Case &c = GetParam();
    S = c.Open(*Switch);
    ASSERT_TRUE(Idle(S.Rows));
    ASSERT_NE(S.Dialog, nullptr);

    PressRow(S, c.Row);
    {
        AfterActivate run(S.Dialog, [&] { c.TypeAnotherRow(S); });
        S.AddButton->Click();
        ASSERT_TRUE(run.Ran());
    }
    EXPECT_EQ(S.List->Selected(), nullptr);
    if (c.DeleteDisabled) {
        EXPECT_FALSE(S.DeleteButton->Enabled());
    }

    {
        ScriptedBoxes boxes;
        TMemo *memo = static_cast<TMemo *>(S.Form->FindComponent("Memo1"));
        const int lines = memo ? memo->Lines()->Count() : 0;
        S.DeleteButton->Click();
        // A double-click on no row opens no dialog; one that came all the same is noted and
        // closed from inside its loop.
        bool opened = false;
        const TNotifyEvent saved = S.Dialog->OnActivate;
        S.Dialog->OnActivate = [&](TObject *) {
            opened = true;
            S.Dialog->Close();
        };
        if (S.List->OnDblClick)
            S.List->OnDblClick(S.List);
        S.Dialog->OnActivate = saved;
        EXPECT_FALSE(opened);
        ASSERT_TRUE(PumpUntil([&] { return !S.Busy(); }, kWaitMs));
        gui_test::PumpFor(200);
        EXPECT_TRUE(Sets().empty());
        EXPECT_EQ(boxes.Texts(), c.RefusalBox ? std::vector<std::string>{c.RefusalBox} : std::vector<std::string>{});
        if (c.RefusalMemo) {
            ASSERT_NE(memo, nullptr);
            ASSERT_EQ(memo->Lines()->Count(), lines + 1);
            EXPECT_EQ(memo->Lines()->Strings(lines), c.RefusalMemo);
        }
    }

    ScriptedBoxes boxes;
    c.Act(S, c.Row);
    ASSERT_TRUE(PumpUntil([&] { return Sets().size() >= c.Sent.size() && !S.Busy(); }, kWaitMs));
    EXPECT_EQ(Sets(), c.Sent);
    EXPECT_TRUE(boxes.Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(L3Tables, SharedDialogSelection, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &Info) { return std::string(Info.param.Name); });

}  // namespace
