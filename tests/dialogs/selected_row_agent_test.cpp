// The row a list shows selected and what its form holds, after a write the switch refused or
// never answered: the forms empty their fields then and leave the row highlighted, so a press on
// that row must fill them again, and the next write goes to that row with its values.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/layer2/PortTrunk.h"
#include "dialogs/layer2/VlanStaticFormUnit.h"
#include "dialogs/security/EnableMethodListUnit.h"
#include "dialogs/security/IPRuleUnit.h"
#include "dialogs/security/ServerInfoUnit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/TestTimeouts.h"
#include "support/VlanStpAgentSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using gui_test::MouseClickControl;
using gui_test::MouseClickRow;
using gui_test::PumpUntil;

template <class F> F *As(TForm *Form) { return static_cast<F *>(Form); }

std::string Join(const std::vector<int> &Numbers)
{
    std::string out;
    for (int n : Numbers)
        out += (out.empty() ? "" : ",") + std::to_string(n);
    return out;
}

std::string CheckedPorts(const TStackingPortUitForm *Grid)
{
    std::vector<int> ports;
    for (size_t k = 0; k < Grid->PortCheckBoxes.size(); ++k)
        if (Grid->PortCheckBoxes[k]->Checked())
            ports.push_back(static_cast<int>(k) + 1);
    return Join(ports);
}

// One form: how it opens and when it is idle, its list and the row pressed, the write that
// fails and the write that follows it, what the user sets before each write, and a field the
// row fills with the text it shows for that row.
struct Case {
    const char *Name;
    std::function<TForm *()> Open;
    std::function<bool(TForm *)> Idle;
    std::function<TListView *(TForm *)> List;
    int Row;
    std::function<TControl *(TForm *)> Failing;
    std::function<TControl *(TForm *)> Write;
    std::function<void(TForm *)> BeforeWrite;
    std::function<std::string(TForm *)> Field;
    std::string FieldText;
    std::string Subtree;  // where the switch refuses the write (genErr) or stays silent
    bool Silent;
};

bool BinderIdle(const VtSNMPRequest2Controls *Binder) { return Binder && !Binder->Busy; }

const std::vector<Case> &Cases()
{
    static const std::vector<Case> cases = {
        {"VLAN Static, Set unanswered", [] { return new TVlanStaticForm(nullptr); },
         [](TForm *f) {
             return BinderIdle(As<TVlanStaticForm>(f)->VlanStaticRequest) &&
                    BinderIdle(As<TVlanStaticForm>(f)->NextFreeIndexRequest);
         },
         [](TForm *f) { return As<TVlanStaticForm>(f)->LV_dot1qVlanStaticEntry; }, 0,
         [](TForm *f) -> TControl * { return As<TVlanStaticForm>(f)->SetBtn; },
         [](TForm *f) -> TControl * { return As<TVlanStaticForm>(f)->SetBtn; }, nullptr,
         [](TForm *f) { return As<TVlanStaticForm>(f)->ED_VLANID->Text() + " " + As<TVlanStaticForm>(f)->ED_VLANName->Text(); },
         "1 default", "1.3.6.1.2.1.17.7.1.4.3.1", true},
        {"VLAN Static, Delete refused", [] { return new TVlanStaticForm(nullptr); },
         [](TForm *f) {
             return BinderIdle(As<TVlanStaticForm>(f)->VlanStaticRequest) &&
                    BinderIdle(As<TVlanStaticForm>(f)->NextFreeIndexRequest);
         },
         [](TForm *f) { return As<TVlanStaticForm>(f)->LV_dot1qVlanStaticEntry; }, 0,
         [](TForm *f) -> TControl * { return As<TVlanStaticForm>(f)->DeleteBtn; },
         [](TForm *f) -> TControl * { return As<TVlanStaticForm>(f)->SetBtn; }, nullptr,
         [](TForm *f) { return As<TVlanStaticForm>(f)->ED_VLANID->Text() + " " + As<TVlanStaticForm>(f)->ED_VLANName->Text(); },
         "1 default", "1.3.6.1.2.1.17.7.1.4.3.1", false},
        {"Port Trunk, Set refused", [] { return new TPortTrunkForm(nullptr); },
         [](TForm *f) { return BinderIdle(As<TPortTrunkForm>(f)->Binder.get()); },
         [](TForm *f) { return As<TPortTrunkForm>(f)->LV_PortTrunk; }, 0,
         [](TForm *f) -> TControl * { return As<TPortTrunkForm>(f)->SetBtn; },
         [](TForm *f) -> TControl * { return As<TPortTrunkForm>(f)->SetBtn; }, nullptr,
         [](TForm *f) { return CheckedPorts(As<TPortTrunkForm>(f)->MemberGrid); }, "1,2,3,4",
         "1.3.6.1.4.1.32473.11.70.9.2.9.3.1", false},
        {"Port Trunk, Delete refused", [] { return new TPortTrunkForm(nullptr); },
         [](TForm *f) { return BinderIdle(As<TPortTrunkForm>(f)->Binder.get()); },
         [](TForm *f) { return As<TPortTrunkForm>(f)->LV_PortTrunk; }, 0,
         [](TForm *f) -> TControl * { return As<TPortTrunkForm>(f)->BT_Delete; },
         [](TForm *f) -> TControl * { return As<TPortTrunkForm>(f)->SetBtn; }, nullptr,
         [](TForm *f) { return CheckedPorts(As<TPortTrunkForm>(f)->MemberGrid); }, "1,2,3,4",
         "1.3.6.1.4.1.32473.11.70.9.2.9.3.1", false},
        {"Server Information, Edit unanswered", [] { return new TServerInformationForm(nullptr); },
         [](TForm *f) { return BinderIdle(As<TServerInformationForm>(f)->Binder); },
         [](TForm *f) { return As<TServerInformationForm>(f)->ListView1; }, 0,
         [](TForm *f) -> TControl * { return As<TServerInformationForm>(f)->EditButton; },
         [](TForm *f) -> TControl * { return As<TServerInformationForm>(f)->EditButton; }, nullptr,
         [](TForm *f) { return As<TServerInformationForm>(f)->IPEdit->Text(); }, "10.90.90.1",
         "1.3.6.1.4.1.32473.12.5.10.1", true},
        {"Server Information, Delete refused", [] { return new TServerInformationForm(nullptr); },
         [](TForm *f) { return BinderIdle(As<TServerInformationForm>(f)->Binder); },
         [](TForm *f) { return As<TServerInformationForm>(f)->ListView1; }, 0,
         [](TForm *f) -> TControl * { return As<TServerInformationForm>(f)->DeleteButton; },
         [](TForm *f) -> TControl * { return As<TServerInformationForm>(f)->EditButton; }, nullptr,
         [](TForm *f) { return As<TServerInformationForm>(f)->IPEdit->Text(); }, "10.90.90.1",
         "1.3.6.1.4.1.32473.12.5.10.1", false},
        {"Enable method lists, Edit refused", [] { return new TEnableMethodForm(nullptr); },
         [](TForm *f) { return BinderIdle(As<TEnableMethodForm>(f)->Lists->Binder); },
         [](TForm *f) { return As<TEnableMethodForm>(f)->ListView1; }, 0,
         [](TForm *f) -> TControl * { return As<TEnableMethodForm>(f)->EditButton; },
         [](TForm *f) -> TControl * { return As<TEnableMethodForm>(f)->EditButton; }, nullptr,
         [](TForm *f) { return As<TEnableMethodForm>(f)->NameEdit->Text(); }, "beta", "1.3.6.1.4.1.32473.12.5.4",
         false},
        {"IP rules, Edit refused", [] { return new TIPRuleForm(nullptr); },
         [](TForm *f) { return BinderIdle(As<TIPRuleForm>(f)->SNMPRequest); },
         [](TForm *f) { return As<TIPRuleForm>(f)->ListView1; }, 0,
         [](TForm *f) -> TControl * { return As<TIPRuleForm>(f)->EditButton; },
         [](TForm *f) -> TControl * { return As<TIPRuleForm>(f)->EditButton; },
         // The user checks the source address column, which the write then carries.
         [](TForm *f) {
             TCheckBox *box = As<TIPRuleForm>(f)->cbxSourceIP;
             if (!box->Checked())
                 MouseClickControl(box);
         },
         [](TForm *f) { return As<TIPRuleForm>(f)->SourceIPEdit->Text(); }, "10.90.90.10",
         "1.3.6.1.4.1.32473.12.9.3.2.1", false},
    };
    return cases;
}

class SelectedRow : public vsa_test::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        Main->ST_StackMode->SetCaption("disabled");
    }

    // Presses the row and the write, as the user does, and waits until the form is idle again.
    void PressRowAndWrite(const Case &C, TForm *Form, const std::function<TControl *(TForm *)> &Button)
    {
        MouseClickRow(C.List(Form), C.Row);
        if (C.BeforeWrite)
            C.BeforeWrite(Form);
        MouseClickControl(Button(Form));
        ASSERT_TRUE(PumpUntil([&] { return C.Idle(Form); }, 60000));
    }
};

TEST_F(SelectedRow, APressOnTheRowStillSelectedAfterAFailedWriteFillsTheFormWithThatRow)
{
    for (const Case &c : Cases()) {
        SCOPED_TRACE(c.Name);
        Switch->clearFaults();
        std::unique_ptr<TForm> form(c.Open());
        ASSERT_TRUE(PumpUntil([&] { return c.Idle(form.get()); }, 60000));
        TListView *list = c.List(form.get());
        ASSERT_GT(list->Items()->Count(), c.Row);

        {
            // A silent switch leaves the request to the program's own time-out.
            std::optional<vt_test::ProductTimeouts> own;
            if (c.Silent) {
                own.emplace();
                Switch->stallSubtree(c.Subtree);
            } else {
                Switch->genErrSubtree(c.Subtree);
            }
            PressRowAndWrite(c, form.get(), c.Failing);
        }
        Switch->clearFaults();
        Switch->startBackends();  // what the silent switch held back is answered before the record is cleared
        ASSERT_GT(list->Items()->Count(), c.Row);
        TListItem *row = list->Items()->Items(c.Row);

        // The user presses the row the list still shows selected: the form holds it again.
        MouseClickRow(list, c.Row);
        ASSERT_TRUE(PumpUntil([&] { return c.Idle(form.get()); }, 60000));
        EXPECT_EQ(list->Selected(), row);
        EXPECT_EQ(c.Field(form.get()), c.FieldText);

        // The write that follows takes that row's values, as the same write after a fresh press.
        Boxes.Shown.clear();
        Switch->clearSetRecord();
        if (c.BeforeWrite)
            c.BeforeWrite(form.get());
        MouseClickControl(c.Write(form.get()));
        ASSERT_TRUE(PumpUntil([&] { return c.Idle(form.get()); }, 60000));
        EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{});
        const std::vector<std::vector<std::string>> written = SetRequests();

        Switch->clearSetRecord();
        PressRowAndWrite(c, form.get(), c.Write);
        EXPECT_FALSE(SetRequests().empty());
        EXPECT_EQ(written, SetRequests());
        form.reset();
    }
}

}  // namespace
