// The row a list shows selected and what its form holds. After a write the switch refused or
// never answered the forms empty their fields, and the list lets go of the row with them, so a
// press on that row fills them again and the next write goes to that row with its values. A
// press on the row still chosen leaves what the user typed for the write.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/layer2/PortTrunk.h"
#include "dialogs/layer2/ProtcolVlanUnit.h"
#include "dialogs/layer2/TrafficForwardUnit1.h"
#include "dialogs/layer2/VlanStaticFormUnit.h"
#include "dialogs/layer3_system/TimeRangeFormUnit.h"
#include "dialogs/security/EnableMethodListUnit.h"
#include "dialogs/security/IPMACBindingFormUnit.h"
#include "dialogs/security/IPRuleUnit.h"
#include "dialogs/security/ServerInfoUnit.h"
#include "dialogs/security/UserMaskInforUnit.h"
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
// fails and the write that follows it (none where the only write destroys the row), what the
// user sets before each write, and a field the row fills with the text it shows for that row.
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

TVlanStaticForm *Vlan(TForm *F) { return As<TVlanStaticForm>(F); }
TPortTrunkForm *Trunk(TForm *F) { return As<TPortTrunkForm>(F); }
TServerInformationForm *Servers(TForm *F) { return As<TServerInformationForm>(F); }
TEnableMethodForm *Methods(TForm *F) { return As<TEnableMethodForm>(F); }
TIPRuleForm *Rules(TForm *F) { return As<TIPRuleForm>(F); }

bool VlanIdle(TForm *F) { return BinderIdle(Vlan(F)->VlanStaticRequest) && BinderIdle(Vlan(F)->NextFreeIndexRequest); }
TListView *VlanList(TForm *F) { return Vlan(F)->LV_dot1qVlanStaticEntry; }
TControl *VlanSet(TForm *F) { return Vlan(F)->SetBtn; }
TControl *VlanDelete(TForm *F) { return Vlan(F)->DeleteBtn; }
std::string VlanFields(TForm *F) { return Vlan(F)->ED_VLANID->Text() + " " + Vlan(F)->ED_VLANName->Text(); }

bool TrunkIdle(TForm *F) { return BinderIdle(Trunk(F)->Binder.get()); }
TListView *TrunkList(TForm *F) { return Trunk(F)->LV_PortTrunk; }
TControl *TrunkSet(TForm *F) { return Trunk(F)->SetBtn; }
TControl *TrunkDelete(TForm *F) { return Trunk(F)->BT_Delete; }
std::string TrunkMembers(TForm *F) { return CheckedPorts(Trunk(F)->MemberGrid); }

bool ServersIdle(TForm *F) { return BinderIdle(Servers(F)->Binder); }
TListView *ServersList(TForm *F) { return Servers(F)->ListView1; }
TControl *ServersEdit(TForm *F) { return Servers(F)->EditButton; }
TControl *ServersDelete(TForm *F) { return Servers(F)->DeleteButton; }
std::string ServersIp(TForm *F) { return Servers(F)->IPEdit->Text(); }

bool MethodsIdle(TForm *F) { return BinderIdle(Methods(F)->Lists->Binder); }
TListView *MethodsList(TForm *F) { return Methods(F)->ListView1; }
TControl *MethodsEdit(TForm *F) { return Methods(F)->EditButton; }
std::string MethodsName(TForm *F) { return Methods(F)->NameEdit->Text(); }

bool RulesIdle(TForm *F) { return BinderIdle(Rules(F)->SNMPRequest); }
TListView *RulesList(TForm *F) { return Rules(F)->ListView1; }
TControl *RulesEdit(TForm *F) { return Rules(F)->EditButton; }
std::string RulesSource(TForm *F) { return Rules(F)->SourceIPEdit->Text(); }
// The user checks the source address column, which the write then carries.
void CheckRulesSource(TForm *F)
{
    if (!Rules(F)->cbxSourceIP->Checked())
        MouseClickControl(Rules(F)->cbxSourceIP);
}

TProtocolVlanForm *ProtocolVlans(TForm *F) { return As<TProtocolVlanForm>(F); }
bool ProtocolVlansIdle(TForm *F) { return BinderIdle(ProtocolVlans(F)->ProtocolVlanRequest); }
TListView *ProtocolVlansList(TForm *F) { return ProtocolVlans(F)->ListView1; }
TControl *ProtocolVlansDelete(TForm *F) { return ProtocolVlans(F)->Delete; }
std::string ProtocolVlansName(TForm *F) { return ProtocolVlans(F)->Name->Text(); }

TTrafficSegmentationForm *Segments(TForm *F) { return As<TTrafficSegmentationForm>(F); }
bool SegmentsIdle(TForm *F) { return Segments(F)->Ready && BinderIdle(Segments(F)->Binder.get()); }
TListView *SegmentsList(TForm *F) { return Segments(F)->LV_TrafficForward; }
TControl *SegmentsSet(TForm *F) { return Segments(F)->BT_Set; }
std::string SegmentsPorts(TForm *F) { return CheckedPorts(Segments(F)->PortGrid); }

TTimeRangeForm *Ranges(TForm *F) { return As<TTimeRangeForm>(F); }
bool RangesIdle(TForm *F) { return Ranges(F)->Ready && BinderIdle(Ranges(F)->Binder); }
TListView *RangesList(TForm *F) { return Ranges(F)->ListView1; }
TControl *RangesSet(TForm *F) { return Ranges(F)->btnSet; }
std::string RangesStart(TForm *F) { return Ranges(F)->edtStart->Text(); }

TIPMACBindingForm *Bindings(TForm *F) { return As<TIPMACBindingForm>(F); }
bool BindingsIdle(TForm *F) { return BinderIdle(Bindings(F)->Binder); }
TListView *BindingsList(TForm *F) { return Bindings(F)->ListView1; }
TControl *BindingsEdit(TForm *F) { return Bindings(F)->btnEdit; }
std::string BindingsMac(TForm *F) { return Bindings(F)->edtMacAddr->Text(); }

TUserMaskInfoForm *PayloadMasks(TForm *F) { return As<TUserMaskInfoForm>(F); }
bool PayloadMasksIdle(TForm *F) { return BinderIdle(PayloadMasks(F)->SNMPRequest); }
TListView *PayloadMasksList(TForm *F) { return PayloadMasks(F)->ListView1; }
TControl *PayloadMasksEdit(TForm *F) { return PayloadMasks(F)->OperButton; }
std::string PayloadMasksId(TForm *F) { return PayloadMasks(F)->Edit1->Text(); }
// The user empties three of the five offset groups the row uses: a profile uses two at most.
void KeepTwoPayloadGroups(TForm *F)
{
    for (TEdit *group : {PayloadMasks(F)->Edit4, PayloadMasks(F)->Edit6, PayloadMasks(F)->Edit7})
        gui_test::TypeIntoEdit(group, "");
}

const char *const VlanTable = "1.3.6.1.2.1.17.7.1.4.3.1";
const char *const TrunkTable = "1.3.6.1.4.1.32473.11.70.9.2.9.3.1";
const char *const ServerTable = "1.3.6.1.4.1.32473.12.5.10.1";
const char *const MethodTable = "1.3.6.1.4.1.32473.12.5.4";
const char *const RuleTable = "1.3.6.1.4.1.32473.12.9.3.2.1";
const char *const ProtocolVlanTable = "1.3.6.1.4.1.32473.12.16.1.1.1";
const char *const SegmentTable = "1.3.6.1.4.1.32473.11.70.9.2.14.1.1";
const char *const RangeTable = "1.3.6.1.4.1.32473.12.50.3.1";
const char *const BindingTable = "1.3.6.1.4.1.32473.12.23.4.1";
const char *const PayloadMaskTable = "1.3.6.1.4.1.32473.11.5.1.3.1";

const std::vector<Case> &Cases()
{
    static const std::vector<Case> cases = {
        {"VLAN Static, Set unanswered", [] { return static_cast<TForm *>(new TVlanStaticForm(nullptr)); }, VlanIdle,
         VlanList, 0, VlanSet, VlanSet, nullptr, VlanFields, "1 default", VlanTable, true},
        {"VLAN Static, Delete refused", [] { return static_cast<TForm *>(new TVlanStaticForm(nullptr)); }, VlanIdle,
         VlanList, 0, VlanDelete, VlanSet, nullptr, VlanFields, "1 default", VlanTable, false},
        {"Port Trunk, Set refused", [] { return static_cast<TForm *>(new TPortTrunkForm(nullptr)); }, TrunkIdle,
         TrunkList, 0, TrunkSet, TrunkSet, nullptr, TrunkMembers, "1,2,3,4", TrunkTable, false},
        {"Port Trunk, Delete refused", [] { return static_cast<TForm *>(new TPortTrunkForm(nullptr)); }, TrunkIdle,
         TrunkList, 0, TrunkDelete, TrunkSet, nullptr, TrunkMembers, "1,2,3,4", TrunkTable, false},
        {"Server Information, Edit unanswered",
         [] { return static_cast<TForm *>(new TServerInformationForm(nullptr)); }, ServersIdle, ServersList, 0,
         ServersEdit, ServersEdit, nullptr, ServersIp, "10.90.90.1", ServerTable, true},
        {"Server Information, Delete refused",
         [] { return static_cast<TForm *>(new TServerInformationForm(nullptr)); }, ServersIdle, ServersList, 0,
         ServersDelete, ServersEdit, nullptr, ServersIp, "10.90.90.1", ServerTable, false},
        {"Enable method lists, Edit refused", [] { return static_cast<TForm *>(new TEnableMethodForm(nullptr)); },
         MethodsIdle, MethodsList, 0, MethodsEdit, MethodsEdit, nullptr, MethodsName, "beta", MethodTable, false},
        {"IP rules, Edit refused", [] { return static_cast<TForm *>(new TIPRuleForm(nullptr)); }, RulesIdle,
         RulesList, 0, RulesEdit, RulesEdit, CheckRulesSource, RulesSource, "10.90.90.10", RuleTable, false},
        {"Protocol VLAN, Delete refused", [] { return static_cast<TForm *>(new TProtocolVlanForm(nullptr)); },
         ProtocolVlansIdle, ProtocolVlansList, 0, ProtocolVlansDelete, nullptr, nullptr, ProtocolVlansName, "Name1",
         ProtocolVlanTable, false},
        {"Traffic Segmentation, Set refused",
         [] { return static_cast<TForm *>(new TTrafficSegmentationForm(nullptr)); }, SegmentsIdle, SegmentsList, 0,
         SegmentsSet, SegmentsSet, nullptr, SegmentsPorts, "1,2,3,4", SegmentTable, false},
        {"Time Range, Set refused", [] { return static_cast<TForm *>(new TTimeRangeForm(nullptr)); }, RangesIdle,
         RangesList, 0, RangesSet, RangesSet, nullptr, RangesStart, "08:00:00", RangeTable, false},
        {"IP-MAC binding, Edit refused", [] { return static_cast<TForm *>(new TIPMACBindingForm(nullptr)); },
         BindingsIdle, BindingsList, 0, BindingsEdit, BindingsEdit, nullptr, BindingsMac, "001122AA0001",
         BindingTable, false},
        {"Payload masks, Edit refused", [] { return static_cast<TForm *>(new TUserMaskInfoForm(nullptr)); },
         PayloadMasksIdle, PayloadMasksList, 0, PayloadMasksEdit, PayloadMasksEdit, KeepTwoPayloadGroups,
         PayloadMasksId, "1", PayloadMaskTable, false},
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

TEST_F(SelectedRow, AFailedWriteLeavesNoRowSelectedAndAPressOnTheRowFillsTheFormWithIt)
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
        // The form emptied its fields: no row shows chosen beside them.
        EXPECT_EQ(list->Selected(), nullptr);

        // The user presses the row again: the form holds it again.
        MouseClickRow(list, c.Row);
        ASSERT_TRUE(PumpUntil([&] { return c.Idle(form.get()); }, 60000));
        EXPECT_EQ(list->Selected(), row);
        EXPECT_EQ(c.Field(form.get()), c.FieldText);
        if (!c.Write) {
            form.reset();
            continue;
        }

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

// One form where the user changes a field of the row chosen: the field, the item the write
// carries it in and the list column that shows it, and what the user does to change it.
struct TypedCase {
    const char *Name;
    std::function<TForm *()> Open;
    std::function<bool(TForm *)> Idle;
    std::function<TListView *(TForm *)> List;
    std::function<VtSNMPRequest2Edits *(TForm *)> Binder;
    int Row;
    std::function<TControl *(TForm *)> Write;
    std::function<TEdit *(TForm *)> Field;
    int Item;
    std::function<void(TForm *)> BeforeTyping;  // the column ticked for the write, where the form asks for it
    std::string Typed;
};

TEdit *VlanName(TForm *F) { return Vlan(F)->ED_VLANName; }
TEdit *TrunkName(TForm *F) { return Trunk(F)->ED_Name; }
TEdit *ServersTimeout(TForm *F) { return Servers(F)->TimeoutEdit; }
TEdit *RulesDscp(TForm *F) { return Rules(F)->DSCPEdit; }
void CheckRulesDscp(TForm *F)
{
    if (!Rules(F)->cbxDscp->Checked())
        MouseClickControl(Rules(F)->cbxDscp);
}

const std::vector<TypedCase> &TypedCases()
{
    static const std::vector<TypedCase> cases = {
        {"VLAN Static, name", [] { return static_cast<TForm *>(new TVlanStaticForm(nullptr)); }, VlanIdle, VlanList,
         [](TForm *F) { return Vlan(F)->VlanStaticRequest; }, 0, VlanSet, VlanName, 1, nullptr, "typedname"},
        {"Port Trunk, name", [] { return static_cast<TForm *>(new TPortTrunkForm(nullptr)); }, TrunkIdle, TrunkList,
         [](TForm *F) { return Trunk(F)->Binder.get(); }, 0, TrunkSet, TrunkName, 1, nullptr, "typedname"},
        {"Server Information, timeout",
         [] { return static_cast<TForm *>(new TServerInformationForm(nullptr)); }, ServersIdle, ServersList,
         [](TForm *F) { return Servers(F)->Binder; }, 0, ServersEdit, ServersTimeout, 4, nullptr, "9"},
        {"IP rules, DSCP", [] { return static_cast<TForm *>(new TIPRuleForm(nullptr)); }, RulesIdle, RulesList,
         [](TForm *F) { return Rules(F)->SNMPRequest; }, 0, RulesEdit, RulesDscp, 4, CheckRulesDscp, "7"},
    };
    return cases;
}

TEST_F(SelectedRow, APressOnTheSelectedRowKeepsWhatTheUserTypedAndTheWriteCarriesIt)
{
    for (const TypedCase &c : TypedCases()) {
        SCOPED_TRACE(c.Name);
        Switch->clearFaults();
        std::unique_ptr<TForm> form(c.Open());
        ASSERT_TRUE(PumpUntil([&] { return c.Idle(form.get()); }, 60000));
        TListView *list = c.List(form.get());
        ASSERT_GT(list->Items()->Count(), c.Row);
        const int column = c.Binder(form.get())->ColumnOfItem(c.Item);
        ASSERT_GE(column, 0);
        const std::string oid = c.Binder(form.get())->Request->VarList.Item(c.Item)->OID + ".";

        MouseClickRow(list, c.Row);
        ASSERT_TRUE(PumpUntil([&] { return c.Idle(form.get()); }, 60000));
        ASSERT_EQ(list->Selected(), list->Items()->Items(c.Row));
        ASSERT_NE(c.Field(form.get())->Text(), c.Typed);  // the row holds another value
        if (c.BeforeTyping)
            c.BeforeTyping(form.get());
        gui_test::TypeIntoEdit(c.Field(form.get()), c.Typed);
        ASSERT_EQ(c.Field(form.get())->Text(), c.Typed);

        // A second press on the row already chosen changes nothing the user typed.
        MouseClickRow(list, c.Row);
        ASSERT_TRUE(PumpUntil([&] { return c.Idle(form.get()); }, 60000));
        EXPECT_EQ(list->Selected(), list->Items()->Items(c.Row));
        EXPECT_EQ(c.Field(form.get())->Text(), c.Typed);

        Boxes.Shown.clear();
        Switch->clearSetRecord();
        MouseClickControl(c.Write(form.get()));
        ASSERT_TRUE(PumpUntil([&] { return c.Idle(form.get()); }, 60000));
        EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{});
        std::vector<std::string> written;
        for (const std::string &line : Sets())
            if (line.compare(0, oid.size(), oid) == 0)
                written.push_back(line.substr(line.find('=') + 1));
        EXPECT_FALSE(written.empty());
        EXPECT_EQ(written, std::vector<std::string>(written.size(), c.Typed));

        // Read again, the list shows the row with what was typed.
        ASSERT_GT(list->Items()->Count(), c.Row);
        EXPECT_EQ(list->Items()->Items(c.Row)->ColumnText(column), c.Typed);
        form.reset();
    }
}

}  // namespace
