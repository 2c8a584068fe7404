// The binders against the simulated switch: a table read into a list view,
// a row selected into controls, edited and written back, rows added and
// removed, port lists, failures in both modes, overlapping requests, replies
// that arrive while a binder goes away, and LEDs read from the device.
#include "mib_catalogue/LedColourMap.h"
#include "platform/Application.h"
#include "platform/ComCtrls.h"
#include "platform/Dialogs.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "snmp_access/VtSNMPRequest2Leds.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/MibAgent.h"
#include "support/SimSwitch.h"
#include "support/TestTimeouts.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using vt_test::SimSetRecord;
using vt_test::SimSwitch;

namespace {

using namespace VtSyntax;
using namespace VtAccess;

constexpr VtSNMPVarDesc End{nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

const VtOptionDesc kRowStatus[] = {{1, "active"},      {2, "notInService"}, {3, "notReady"},
                                   {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
                                   {0, nullptr}};
VtOptionList OptRowStatus(kRowStatus);

const std::string kVlan = "1.3.6.1.2.1.17.7.1.4.3.1";

// dot1qVlanStaticTable; the forbidden ports are written only, so they make the hidden column.
const VtSNMPVarDesc kVlanTable[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", integer, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", displaystr, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", bitstr, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Ports", bitstr, writeonly, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Status", integer, readwrite, &OptRowStatus, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};
enum { VidItem, NameItem, EgressItem, ForbiddenItem, StatusItem };

// The RADIUS server table: its key column is a secret.
const std::string kRadius = "1.3.6.1.4.1.32473.12.3.2.4.1";
const VtSNMPVarDesc kRadiusTable[] = {
    {"1.3.6.1.4.1.32473.12.3.2.4.1.1", "Server Index", integer, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.2", "Server IP", ipaddress, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.3", "Server Key", displaystr, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.6", "Server Status", integer, readwrite, &OptRowStatus, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};

// A RowStatus table whose rows lack cells: row 2 has no name, row 3 no value, row 4 no name,
// value, first or second counter.
const std::string kCells = "1.3.6.1.4.1.32473.99.7.1";
const VtSNMPVarDesc kCellsTable[] = {
    {"1.3.6.1.4.1.32473.99.7.1.1", "Index", integer, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.7.1.2", "Name", displaystr, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.7.1.3", "Value", integer, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.7.1.4", "First", integer, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.7.1.5", "Second", integer, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.7.1.6", "Third", integer, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.7.1.7", "Fourth", integer, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.32473.99.7.1.8", "Status", integer, readwrite, &OptRowStatus, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};

const std::string kLedOid = "1.3.6.1.4.1.32473.99.1.0";
const VtSNMPVarDesc kLedObject[] = {
    {"1.3.6.1.4.1.32473.99.1.0", "LED", octetstr, readonly, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};

std::string Hex(size_t bytes, const std::string &head = "")
{
    std::string text = head;
    while (text.size() < 2 * bytes)
        text += "0";
    return text;
}

// VLAN 1 with 8 octets of ports; VLANs 10 and 20 with 96 (a stack of twelve units).
std::string Profile()
{
    std::string p;
    p += "#!table " + kVlan + " rowstatus 5\n";
    p += "#!column " + kVlan + ".1 rc string size 0..32 default \"\"\n";
    p += "#!column " + kVlan + ".2 rc octet size 0..96 default \"\"\n";
    p += "#!column " + kVlan + ".3 rc octet size 0..96 default \"\"\n";
    p += "#!column " + kVlan + ".5 rc integer enum 1,2,3,4,5,6\n";
    const struct {
        const char *vid, *name;
        std::string egress;
    } rows[] = {
        {"1", "default", Hex(8, "FFF0")},
        {"10", "lab", Hex(96, "8000") + ""},
        {"20", "office", Hex(96, "0F")},
    };
    for (const auto &r : rows) {
        std::string egress = r.egress;
        if (egress.size() == 192)
            egress.replace(180, 4, "ABCD");  // ports of unit 12
        p += kVlan + ".1." + r.vid + " string " + r.name + "\n";
        p += kVlan + ".2." + r.vid + " octet " + egress + "\n";
        p += kVlan + ".3." + r.vid + " octet " + Hex(egress.size() / 2) + "\n";
        p += kVlan + ".5." + r.vid + " integer 1\n";
    }
    p += "#!table " + kRadius + " rowstatus 6\n";
    p += "#!column " + kRadius + ".2 rc ipaddress\n";
    p += "#!column " + kRadius + ".3 rc string size 0..32\n";
    p += "#!column " + kRadius + ".6 rc integer enum 1,2,3,4,5,6\n";
    p += kRadius + ".2.1 ipaddress 10.0.0.9\n";
    p += kRadius + ".3.1 string Tr0ub4dor\n";
    p += kRadius + ".6.1 integer 1\n";
    p += "#!table " + kCells + " rowstatus 8\n";
    p += "#!column " + kCells + ".2 rc string size 0..32\n";
    for (const char *column : {".3", ".4", ".5", ".6", ".7"})
        p += "#!column " + kCells + column + " rc integer range 0..65535\n";
    p += "#!column " + kCells + ".8 rc integer enum 1,2,3,4,5,6\n";
    const char *cells[] = {".2.1 string one", ".2.3 string three", ".3.1 integer 10", ".3.2 integer 20",
                           ".4.1 integer 11", ".4.2 integer 21", ".4.3 integer 31", ".5.1 integer 12",
                           ".5.2 integer 22", ".5.3 integer 32", ".6.1 integer 13", ".6.2 integer 23",
                           ".6.3 integer 33", ".6.4 integer 43", ".7.1 integer 14", ".7.2 integer 24",
                           ".7.3 integer 34", ".7.4 integer 44", ".8.1 integer 1", ".8.2 integer 1",
                           ".8.3 integer 1", ".8.4 integer 1"};
    for (const char *cell : cells)
        p += kCells + cell + "\n";
    // Power white, console green, RPS red; port 1 blinking green, port 2 absent, port 3 orange.
    p += kLedOid + " octet 01 02 05 80 03 01 00 00 01\n";
    return p;
}

std::string TempFolder()
{
    char pattern[] = "/tmp/vt-binder-XXXXXX";
    const char *dir = mkdtemp(pattern);
    return dir ? dir : "";
}

bool PumpUntil(const std::function<bool()> &done, int limitMs = 30000)
{
    auto start = std::chrono::steady_clock::now();
    while (!done()) {
        Application->ProcessMessages();
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(limitMs))
            return false;
        usleep(500);
    }
    return true;
}

// "hh:nn:ss AM" (or PM) replaced by "TIME".
std::string WithoutTime(const std::string &line)
{
    for (size_t i = 0; i + 11 <= line.size(); ++i) {
        const std::string t = line.substr(i, 11);
        if (t[2] == ':' && t[5] == ':' && (t.substr(8) == " AM" || t.substr(8) == " PM"))
            return line.substr(0, i) + "TIME" + line.substr(i + 11);
    }
    return line;
}

struct DoneLog {
    std::vector<VtSNMPError> Results;
    std::vector<int> BusyAtCall;
    static void Record(void *data, VtSNMPRequest2Controls *binder, VtSNMPError &result)
    {
        auto *log = static_cast<DoneLog *>(data);
        log->Results.push_back(result);
        log->BusyAtCall.push_back(binder->Busy);
    }
};

// The access flags of every item, saved and put back around a write, on every path.
class FlagsGuard {
public:
    explicit FlagsGuard(VtSNMPVarList &list) : List(list)
    {
        for (int i = 0; i < list.GetCount(); ++i)
            Saved.push_back(list.Item(i)->Access);
    }
    ~FlagsGuard()
    {
        for (int i = 0; i < List.GetCount(); ++i)
            List.Item(i)->Access = Saved[static_cast<size_t>(i)];
    }
    std::vector<int32_t> Saved;

private:
    VtSNMPVarList &List;
};

std::vector<int32_t> Flags(const VtSNMPVarList &list)
{
    std::vector<int32_t> flags;
    for (int i = 0; i < list.GetCount(); ++i)
        flags.push_back(list.Item(i)->Access);
    return flags;
}

class BinderAgent : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Folder = TempFolder();
        std::ofstream(Folder + "/binders.txt") << Profile();
    }

    void SetUp() override
    {
        Switch = std::make_unique<SimSwitch>(Folder + "/binders.txt");
        VtSNMPStartSession(Folder);
        VtSNMPDevice.Address = Switch->address();
        VtSNMPDevice.Port = static_cast<uint16_t>(Switch->port());
        VtSNMPSecurity.Version = SnmpVersion2c;
        VtSNMPSecurity.ReadCommunity = vt_test::kSimReadCommunity;
        VtSNMPSecurity.WriteCommunity = vt_test::kSimWriteCommunity;
        Form = std::make_unique<TForm>(nullptr);
        Memo = new TMemo(Form.get());
        List = new TListView(Form.get());
    }

    void TearDown() override
    {
        if (Binder) {
            // The completion hooks point into the finished test.
            Binder->OnGetDone = VtSNMPDoneClosure();
            Binder->OnSetDone = VtSNMPDoneClosure();
            Binder->Request->Alive = 0;
            PumpUntil([&] { return Binder->Busy == 0; });
        }
        Binder.reset();
        Form.reset();
        SetMessageBoxHandler(nullptr);
    }

    VtSNMPRequest2Edits &NewVlanBinder(uint8_t mode)
    {
        Binder = std::make_unique<VtSNMPRequest2Edits>(Form.get());
        Binder->Request->VarList = VtSNMPVarList(kVlanTable, MVT_FMV, 1);
        Binder->Request->VarList.Name = "VLANs";
        Binder->Mode = mode;
        Binder->BindListView(List, 1);
        Binder->SetMessageTarget(Memo);
        return *Binder;
    }

    void GetAndWait()
    {
        Binder->Get();
        ASSERT_TRUE(PumpUntil([&] { return Binder->Busy == 0; }));
    }

    void SetAndWait(uint8_t refresh)
    {
        Binder->Set(refresh, 1);
        ASSERT_TRUE(PumpUntil([&] { return Binder->Busy == 0; }));
    }

    void SelectRow(const std::string &caption, int column = 1)
    {
        for (int i = 0; i < List->Items()->Count(); ++i)
            if (List->Items()->Items(i)->ColumnText(column) == caption) {
                List->SetSelected(List->Items()->Items(i));
                return;
            }
        ADD_FAILURE() << "no row " << caption;
    }

    VtSNMPVarItem *Item(int i) { return Binder->Request->VarList.Item(i); }

    template <class T> T *Make() { return new T(Form.get()); }

    static std::string Folder;
    std::unique_ptr<SimSwitch> Switch;
    std::unique_ptr<TForm> Form;
    TMemo *Memo = nullptr;
    TListView *List = nullptr;
    std::unique_ptr<VtSNMPRequest2Edits> Binder;
};

std::string BinderAgent::Folder;

TEST_F(BinderAgent, TableIntoListViewInBothModesAndEveryTarget)
{
    struct Case {
        uint8_t mode;
        int target;  // 0 memo, 1 status bar, 2 status panel
    } cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.target));
        NewVlanBinder(c.mode);
        auto *bar = Make<TStatusBar>();
        TStatusPanel *panel = bar->Panels()->Add();
        if (c.target == 1)
            Binder->SetMessageTarget(bar);
        else if (c.target == 2)
            Binder->SetMessageTarget(panel);
        const int linesBefore = Memo->Lines()->Count();
        GetAndWait();

        TListColumns *columns = List->Columns();
        ASSERT_EQ(columns->Count(), 5);
        const char *captions[] = {"Forbidden Ports", "VLAN ID", "Name", "Egress Ports", "Status"};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(columns->Items(k)->Caption(), captions[k]);
        EXPECT_EQ(columns->Items(0)->Width(), 0);
        EXPECT_GT(columns->Items(1)->Width(), 0);  // the index column sized to its header

        ASSERT_EQ(List->Items()->Count(), 3);
        EXPECT_EQ(Binder->RowCount, 3);
        TListItem *row = List->Items()->Items(1);
        EXPECT_EQ(row->ColumnText(1), "10");
        EXPECT_EQ(row->ColumnText(2), "lab");
        EXPECT_EQ(row->ColumnText(3).substr(0, 4), "8000");
        EXPECT_EQ(row->ColumnText(4), "active");

        const std::string expected = "Get: (VtSNMP++) Ok! Request:VLANs. Receive at TIME.";
        if (c.target == 0) {
            ASSERT_EQ(Memo->Lines()->Count(), linesBefore + 1);
            EXPECT_EQ(WithoutTime(Memo->Lines()->Get(linesBefore)), expected);
        } else if (c.target == 1) {
            EXPECT_EQ(WithoutTime(bar->SimpleText()), expected);
        } else {
            EXPECT_EQ(WithoutTime(panel->Text()), expected);
        }
        Binder.reset();
    }
}

TEST_F(BinderAgent, SelectingARowFillsEveryKindOfControl)
{
    NewVlanBinder(1);
    auto *vid = Make<TLabel>();
    auto *name = Make<TEdit>();
    auto *nameText = Make<TStaticText>();
    auto *status = Make<TComboBox>();
    auto *statusGroup = Make<TRadioGroup>();
    std::vector<TCheckBox *> ports;
    for (int i = 0; i < 12; ++i)
        ports.push_back(Make<TCheckBox>());
    Binder->BindLabel(VidItem, vid);
    Binder->BindEdits(NameItem, "%s{l32}", name);
    Binder->BindStaticText(NameItem, nameText);
    Binder->BindComboBox(StatusItem, status);
    Binder->BindRadioGroup(StatusItem, statusGroup, 3);
    Binder->BindCheckBoxes(EgressItem, "0,1,2,3,4,5,6,7,8,9,10,11", ports[0],
                           std::vector<TCheckBox *>(ports.begin() + 1, ports.end()));
    GetAndWait();
    // A table of fixed rows leaves its controls disabled until a row is picked.
    EXPECT_FALSE(name->Enabled());
    EXPECT_FALSE(ports[0]->Enabled());

    SelectRow("1");
    EXPECT_TRUE(name->Enabled());
    EXPECT_EQ(vid->Caption(), "1");
    EXPECT_EQ(name->Text(), "default");
    EXPECT_EQ(nameText->Caption(), "default");
    EXPECT_EQ(status->ItemIndex(), 0);
    EXPECT_EQ(statusGroup->ItemIndex(), 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(ports[static_cast<size_t>(i)]->Checked(), i < 12) << i;  // FFF0: ports 1-12

    SelectRow("20");
    EXPECT_EQ(name->Text(), "office");
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(ports[static_cast<size_t>(i)]->Checked(), i >= 4 && i < 8) << i;  // 0F
}

TEST_F(BinderAgent, EditedRowIsWrittenWithAColumnLeftOut)
{
    NewVlanBinder(0);
    auto *name = Make<TEdit>();
    std::vector<TCheckBox *> ports;
    for (int i = 0; i < 8; ++i)
        ports.push_back(Make<TCheckBox>());
    Binder->BindEdits(NameItem, "%s{l32}", name);
    Binder->BindCheckBoxes(EgressItem, "0,1,2,3,4,5,6,7", ports[0],
                           std::vector<TCheckBox *>(ports.begin() + 1, ports.end()));
    GetAndWait();
    SelectRow("10");
    name->SetText("lab-2");
    ports[1]->SetChecked(true);
    const std::vector<int32_t> before = Flags(Binder->Request->VarList);
    Switch->clearSetRecord();
    {
        FlagsGuard guard(Binder->Request->VarList);
        Item(ForbiddenItem)->Access |= invalid;
        Binder->Set(0, 1);
    }
    EXPECT_EQ(Flags(Binder->Request->VarList), before);

    const std::vector<SimSetRecord> record = Switch->setRecord();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].oid, kVlan + ".1.10");
    EXPECT_EQ(record[0].bytes(), "lab-2");
    EXPECT_EQ(record[1].oid, kVlan + ".2.10");
    // Bit 1 set in the first byte; the device's other 95 octets as they were.
    std::string egress = Hex(96, "C000");
    egress.replace(180, 4, "ABCD");
    EXPECT_EQ(record[1].value, egress);
    EXPECT_EQ(record[2].oid, kVlan + ".5.10");
    EXPECT_EQ(record[2].value, "1");
    EXPECT_EQ(WithoutTime(Memo->Lines()->Get(Memo->Lines()->Count() - 1)),
              "Set: (VtSNMP++) Ok! Request:VLANs. Receive at TIME.");

    // A failing write raises its coded error, leaves the flags and Busy as they were.
    Switch->genErrSubtree(kVlan);
    Switch->clearSetRecord();
    int code = 0;
    try {
        FlagsGuard guard(Binder->Request->VarList);
        Item(ForbiddenItem)->Access |= invalid;
        Binder->Set(0, 1);
    } catch (const VtException &e) {
        code = e.HelpContext;
    }
    EXPECT_EQ(code, -105);
    EXPECT_EQ(Binder->Busy, 0);
    EXPECT_EQ(Flags(Binder->Request->VarList), before);
    EXPECT_TRUE(Switch->setRecord().empty());
}

// Set with collect on a selected row that lacks cells: a cell the device did not return stays
// out of the SET unless a value was put into its control, and its mark is never sent. The
// other cells of the row go back as read. One SET per case, every binding of the case.
TEST_F(BinderAgent, CellsTheDeviceDidNotReturnStayOutOfTheWrite)
{
    enum { Index, Name, Value, First, Second, Third, Fourth, Status };
    struct Case {
        const char *what;
        bool nameBound;  // else the name is shown in the list only
        const char *row;
        int edited;
        const char *typed;
        std::vector<std::string> set;
    };
    const Case cases[] = {
        {"created without a name, value changed", true, "2", Value, "30",
         {".3.2=30", ".4.2=21", ".5.2=22", ".6.2=23", ".7.2=24", ".8.2=1"}},
        {"a name typed where there was none", true, "2", Name, "two",
         {".2.2=two", ".3.2=30", ".4.2=21", ".5.2=22", ".6.2=23", ".7.2=24", ".8.2=1"}},
        {"without a value, renamed", true, "3", Name, "three-b",
         {".2.3=three-b", ".4.3=31", ".5.3=32", ".6.3=33", ".7.3=34", ".8.3=1"}},
        {"four cells absent, the fifth edited", true, "4", Third, "7", {".6.4=7", ".7.4=44", ".8.4=1"}},
        {"the same, the name only in the list", false, "4", Third, "8", {".6.4=8", ".7.4=44", ".8.4=1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Binder = std::make_unique<VtSNMPRequest2Edits>(Form.get());
        Binder->Request->VarList = VtSNMPVarList(kCellsTable, MVT_FMV, 1);
        Binder->Request->VarList.Name = "Cells";
        Binder->Mode = 0;
        Binder->BindListView(List, 1);
        Binder->SetMessageTarget(Memo);
        std::vector<TEdit *> edits(Status, nullptr);
        for (int i = Name; i < Status; ++i) {
            if (i == Name && !c.nameBound)
                continue;
            edits[static_cast<size_t>(i)] = Make<TEdit>();
            Binder->BindEdits(i, i == Name ? "%s" : "%i", edits[static_cast<size_t>(i)]);
        }
        GetAndWait();
        ASSERT_EQ(List->Items()->Count(), 4);
        SelectRow(c.row, 0);
        edits[static_cast<size_t>(c.edited)]->SetText(c.typed);
        Switch->clearSetRecord();
        Binder->Set(0, 1);
        std::vector<std::string> lines;
        for (const vt_test::SimSetRequest &request : Switch->setRequests()) {
            for (const SimSetRecord &r : request.varbinds)
                lines.push_back(r.oid.substr(kCells.size()) + "=" + (r.type == "octet" ? r.bytes() : r.value));
            lines.push_back("--");  // the end of one SET
        }
        std::vector<std::string> expected = c.set;
        expected.push_back("--");
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(WithoutTime(Memo->Lines()->Get(Memo->Lines()->Count() - 1)),
                  "Set: (VtSNMP++) Ok! Request:Cells. Receive at TIME.");
        Binder.reset();
    }
}

// Every column a write would carry is absent from the selected row and nobody filled one in:
// nothing is sent and the write says so, instead of an empty SET reported as done.
TEST_F(BinderAgent, ARowWithNothingToWriteSendsNothingAndSaysSo)
{
    Binder = std::make_unique<VtSNMPRequest2Edits>(Form.get());
    Binder->Request->VarList = VtSNMPVarList(kCellsTable, MVT_FMV, 1);
    Binder->Request->VarList.Name = "Cells";
    Binder->Mode = 0;
    Binder->BindListView(List, 1);
    Binder->SetMessageTarget(Memo);
    for (int i : {2, 3, 4})  // value, first and second counter: none of them in row 4
        Binder->BindEdits(i, "%i", Make<TEdit>());
    GetAndWait();
    SelectRow("4", 0);
    Switch->clearSetRecord();
    int code = 0;
    std::string message;
    try {
        FlagsGuard guard(Binder->Request->VarList);
        for (int i : {1, 5, 6, 7})
            Item(i)->Access |= invalid;
        Binder->Set(0, 1);
    } catch (const VtException &e) {
        code = e.HelpContext;
        message = e.Message;
    }
    EXPECT_EQ(code, -518);
    EXPECT_EQ(message, "Nothing to write: the device returned none of these values");
    EXPECT_TRUE(Switch->setRequests().empty());
}

TEST_F(BinderAgent, AddWithCreateAndGoAndDeleteWithDestroy)
{
    NewVlanBinder(1);
    auto *vid = Make<TEdit>();
    auto *name = Make<TEdit>();
    auto *status = Make<TComboBox>();
    std::vector<TControl *> ports;
    std::string numbers;
    for (int i = 0; i < 64; ++i) {
        ports.push_back(Make<TCheckBox>());
        numbers += (i ? "," : "") + std::to_string(i);
    }
    Binder->BindEdits(VidItem, "%u{n1x4094}", vid);
    Binder->BindEdits(NameItem, "%s", name);
    Binder->BindComboBox(StatusItem, status);
    Binder->BindControlList(EgressItem, numbers, ports);
    GetAndWait();

    List->SetSelected(nullptr);
    vid->SetText("30");
    name->SetText("new");
    static_cast<TCheckBox *>(ports[63])->SetChecked(true);
    status->SetItemIndex(OptRowStatus.IndexOfCaption("createAndGo"));
    Switch->clearSetRecord();
    {
        FlagsGuard guard(Binder->Request->VarList);
        Item(ForbiddenItem)->Access |= invalid;
        SetAndWait(1);  // the table is read again after the write
        ASSERT_TRUE(PumpUntil([&] { return Binder->Busy == 0 && List->Items()->Count() == 4; }));
    }
    std::vector<SimSetRecord> record = Switch->setRecord();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].oid, kVlan + ".1.30");
    EXPECT_EQ(record[1].value, "0000000000000001");  // 64 bits: port 64 only
    EXPECT_EQ(record[2].oid, kVlan + ".5.30");
    EXPECT_EQ(record[2].value, "4");

    SelectRow("30");
    EXPECT_EQ(name->Text(), "new");
    status->SetItemIndex(OptRowStatus.IndexOfCaption("destroy"));
    Switch->clearSetRecord();
    {
        FlagsGuard guard(Binder->Request->VarList);
        Item(ForbiddenItem)->Access |= invalid;
        Item(NameItem)->Access |= invalid;
        Item(EgressItem)->Access |= invalid;
        SetAndWait(1);
        ASSERT_TRUE(PumpUntil([&] { return Binder->Busy == 0 && List->Items()->Count() == 3; }));
    }
    record = Switch->setRecord();
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].oid, kVlan + ".5.30");
    EXPECT_EQ(record[0].value, "6");
}

TEST_F(BinderAgent, PortListOf768BitsWritesEveryOctet)
{
    NewVlanBinder(0);
    std::vector<TControl *> ports;
    std::string numbers;
    for (int i = 0; i < 768; ++i) {
        ports.push_back(Make<TCheckBox>());
        numbers += (i ? "," : "") + std::to_string(i);
    }
    Binder->BindControlList(EgressItem, numbers, ports);
    GetAndWait();
    SelectRow("10");
    // 8000...ABCD: port 1 and the ports of ABCD in unit 12.
    EXPECT_TRUE(static_cast<TCheckBox *>(ports[0])->Checked());
    EXPECT_TRUE(static_cast<TCheckBox *>(ports[720])->Checked());   // A = 1010: bit 720
    EXPECT_FALSE(static_cast<TCheckBox *>(ports[721])->Checked());
    static_cast<TCheckBox *>(ports[0])->SetChecked(false);
    static_cast<TCheckBox *>(ports[767])->SetChecked(true);
    Switch->clearSetRecord();
    {
        FlagsGuard guard(Binder->Request->VarList);
        Item(ForbiddenItem)->Access |= invalid;
        Binder->Set(0, 1);
    }
    const std::vector<SimSetRecord> record = Switch->setRecord();
    ASSERT_EQ(record.size(), 3u);
    std::string egress = Hex(96);
    egress.replace(180, 4, "ABCD");
    egress.replace(190, 2, "01");
    EXPECT_EQ(record[1].value, egress);
}

TEST_F(BinderAgent, SecretColumnShowsAMaskButTheDeviceGetsItsKey)
{
    Binder = std::make_unique<VtSNMPRequest2Edits>(Form.get());
    Binder->Request->VarList = VtSNMPVarList(kRadiusTable, MVT_UMV, 1);
    Binder->Request->VarList.Name = "RADIUS";
    Binder->Mode = 0;
    Binder->BindListView(List, 1);
    Binder->SetMessageTarget(Memo);
    Binder->SetSecretItem(2, true);
    auto *ip = Make<TEdit>();
    auto *key = Make<TEdit>();
    Binder->BindEdits(1, "%s", ip);
    Binder->BindEdits(2, "%s", key);
    GetAndWait();
    ASSERT_EQ(List->Items()->Count(), 1);
    EXPECT_EQ(List->Items()->Items(0)->ColumnText(2), VtSecretMask);
    SelectRow("1", 0);
    EXPECT_EQ(key->Text(), "Tr0ub4dor");
    EXPECT_NE(key->PasswordChar(), 0);
    ip->SetText("10.0.0.10");
    Switch->clearSetRecord();
    Binder->Set(0, 1);
    const std::vector<SimSetRecord> record = Switch->setRecord();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].value, "10.0.0.10");
    EXPECT_EQ(record[1].oid, kRadius + ".3.1");
    EXPECT_EQ(record[1].bytes(), "Tr0ub4dor");
    for (int i = 0; i < Memo->Lines()->Count(); ++i)
        EXPECT_EQ(Memo->Lines()->Get(i).find("Tr0ub4dor"), std::string::npos);
}

TEST_F(BinderAgent, FailedGetAndSetInBothModes)
{
    // Asynchronous: the error text reaches the memo and the completion.
    NewVlanBinder(1);
    DoneLog log;
    Binder->OnGetDone.Set(&DoneLog::Record, &log);
    Binder->OnSetDone.Set(&DoneLog::Record, &log);
    Binder->Request->Timeout = 20;
    Binder->Request->ReadCommunity = "not-the-community";
    // The reads go unanswered (the short time-out); the writes get their genErr.
    std::optional<vt_test::ProductTimeouts> silent(std::in_place);
    GetAndWait();
    silent.reset();
    ASSERT_EQ(log.Results.size(), 1u);
    EXPECT_EQ(log.Results[0].Code, -405);
    EXPECT_EQ(WithoutTime(Memo->Lines()->Get(Memo->Lines()->Count() - 1)),
              "Get: " + VtMessageText(-405) + " Request:VLANs. Receive at TIME.");

    Switch->genErrSubtree(kVlan);
    Item(VidItem)->Value = "1";
    Item(StatusItem)->Value = "active";
    Binder->Set(1, 0);
    ASSERT_TRUE(PumpUntil([&] { return Binder->Busy == 0; }));
    ASSERT_EQ(log.Results.size(), 2u);
    EXPECT_EQ(log.Results[1].Code, -105);
    EXPECT_EQ(WithoutTime(Memo->Lines()->Get(Memo->Lines()->Count() - 1)),
              "Set: " + VtMessageText(-105) + " Request:VLANs. Receive at TIME.");
    EXPECT_EQ(List->Items()->Count(), 0);  // no read after a failed write

    // Synchronous: the caller gets the coded exception and nothing is written.
    Binder->Mode = 0;
    const int lines = Memo->Lines()->Count();
    const struct {
        std::function<void()> action;
        int code;
    } cases[] = {{[&] { Binder->Get(); }, -405}, {[&] { Binder->Set(1, 0); }, -105}};
    for (const auto &c : cases) {
        if (c.code == -405)
            silent.emplace();
        int code = 0;
        try {
            c.action();
        } catch (const VtException &e) {
            code = e.HelpContext;
        }
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(Binder->Busy, 0);
        silent.reset();
    }
    EXPECT_EQ(Memo->Lines()->Count(), lines);
    EXPECT_EQ(log.Results.size(), 2u);
}

// A synchronous read that runs the window's messages while it waits gives what the blocking
// one gives, value, Ok line and raised failure alike; once its stop holds, it is let go: idle at
// once, nothing shown, and the reply that comes later changes nothing.
TEST_F(BinderAgent, AReadThatRunsMessagesEndsAsABlockingReadOrIsLetGo)
{
    const VtSNMPVarDesc name[] = {
        {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", displaystr, readonly, nullptr, nullptr, nullptr, nullptr, nullptr,
         nullptr},
        End,
    };
    struct Outcome {
        int Code = 0;
        std::string Message, Shown, Line;
        int Lines = 0, Busy = 0;
        bool operator==(const Outcome &o) const
        {
            return Code == o.Code && Message == o.Message && Shown == o.Shown && Line == o.Line &&
                   Lines == o.Lines && Busy == o.Busy;
        }
    };
    const struct {
        const char *What;
        const char *Instance;
        bool Silent;
    } cases[] = {{"present", "1", false}, {"absent", "99", false}, {"unanswered", "1", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        Outcome outcome[2];
        for (int way = 0; way < 2; ++way) {
            Binder = std::make_unique<VtSNMPRequest2Edits>(Form.get());
            Binder->Request->VarList = VtSNMPVarList(name, MVT_SV, 0);
            Binder->Request->VarList.Instance = c.Instance;
            Binder->Mode = 0;
            auto *edit = Make<TEdit>();
            edit->SetText("before");
            Binder->BindEdits(0, "%s", edit);
            Binder->SetMessageTarget(Memo);
            std::optional<vt_test::ProductTimeouts> silent;
            if (c.Silent) {
                silent.emplace();
                Binder->Request->Timeout = 20;
                Binder->Request->ReadCommunity = "not-the-community";
            }
            const int lines = Memo->Lines()->Count();
            Outcome &o = outcome[way];
            try {
                if (way == 0)
                    Binder->Get();
                else
                    EXPECT_TRUE(Binder->GetRunningMessages([] { return false; }));
            } catch (const VtException &e) {
                o.Code = e.HelpContext;
                o.Message = e.Message;
            }
            o.Shown = edit->Text();
            o.Lines = Memo->Lines()->Count() - lines;
            o.Line = o.Lines > 0 ? WithoutTime(Memo->Lines()->Get(Memo->Lines()->Count() - 1)) : "";
            o.Busy = Binder->Busy;
            Binder.reset();
        }
        EXPECT_TRUE(outcome[0] == outcome[1]) << outcome[0].Code << " " << outcome[0].Shown << " | "
                                              << outcome[1].Code << " " << outcome[1].Shown << " "
                                              << outcome[1].Message;
        if (!c.Silent) {
            EXPECT_EQ(outcome[1].Line, "Get: (VtSNMP++) Ok!. Receive at TIME.");
            if (c.Instance == std::string("1")) {
                EXPECT_EQ(outcome[1].Shown, "default");
            }
        } else {
            EXPECT_EQ(outcome[1].Code, -405);
            EXPECT_EQ(outcome[1].Lines, 0);
        }
    }

    // The device takes its time; a timer runs meanwhile, and its stop lets the read go. It
    // runs at the wait's first turn of the message loop: the request is out by then, and the
    // device keeps its reply far longer.
    Binder = std::make_unique<VtSNMPRequest2Edits>(Form.get());
    Binder->Request->VarList = VtSNMPVarList(name, MVT_SV, 0);
    Binder->Request->VarList.Instance = "1";
    Binder->Mode = 0;
    auto *edit = Make<TEdit>();
    edit->SetText("before");
    Binder->BindEdits(0, "%s", edit);
    Binder->SetMessageTarget(Memo);
    const int lines = Memo->Lines()->Count();
    Switch->setDelay(1500);
    bool stopped = false;
    QTimer::singleShot(0, [&] { stopped = true; });
    EXPECT_FALSE(Binder->GetRunningMessages([&] { return stopped; }));
    EXPECT_TRUE(stopped);
    EXPECT_EQ(Binder->Busy, 0);
    // The device answers in order: once a later read is answered, the first reply has come too.
    VtSNMPRequest2Edits later(Form.get());
    later.Request->VarList = VtSNMPVarList(name, MVT_SV, 0);
    later.Request->VarList.Instance = "10";
    later.Mode = 0;
    later.Get();
    Switch->clearFaults();
    for (int i = 0; i < 20; ++i)
        Application->ProcessMessages();
    EXPECT_EQ(edit->Text(), "before");
    EXPECT_EQ(Memo->Lines()->Count(), lines);
}

// A read that runs the window's messages takes a prompt reply as a blocking read does, ahead of
// the messages queued meanwhile (on a start-up, the whole window laid out and painted again after
// each panel); only a device that keeps its reply lets them run before it.
TEST_F(BinderAgent, AReadThatRunsMessagesTakesAPromptReplyBeforeTheQueuedMessages)
{
    const VtSNMPVarDesc name[] = {
        {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", displaystr, readonly, nullptr, nullptr, nullptr, nullptr, nullptr,
         nullptr},
        End,
    };
    const struct {
        const char *What;
        int DelayMs;
        bool MessageFirst;
    } cases[] = {{"prompt", 0, false}, {"kept", 500, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        Binder = std::make_unique<VtSNMPRequest2Edits>(Form.get());
        Binder->Request->VarList = VtSNMPVarList(name, MVT_SV, 0);
        Binder->Request->VarList.Instance = "1";
        Binder->Mode = 0;
        auto *edit = Make<TEdit>();
        edit->SetText("before");
        Binder->BindEdits(0, "%s", edit);
        Switch->setDelay(c.DelayMs);
        // A prompt reply stands still on the program's clock, however long a loaded machine
        // takes to answer; a kept one runs on the real clock.
        const uint32_t frozen = GetTickCount();
        const TickClock real = c.DelayMs == 0 ? SetTickCountClock([frozen] { return frozen; }) : TickClock();
        std::optional<std::string> shownWhenRun;
        QTimer::singleShot(0, [&] { shownWhenRun = edit->Text(); });
        const bool read = Binder->GetRunningMessages([] { return false; });
        if (c.DelayMs == 0)
            SetTickCountClock(real);
        Switch->clearFaults();
        EXPECT_TRUE(read);
        EXPECT_EQ(edit->Text(), "default");
        EXPECT_EQ(shownWhenRun.has_value(), c.MessageFirst);
        EXPECT_TRUE(PumpUntil([&] { return shownWhenRun.has_value(); }));
        EXPECT_EQ(shownWhenRun.value_or(""), c.MessageFirst ? "before" : "default");
        Binder.reset();
    }
}

TEST_F(BinderAgent, AsynchronousFailureWithoutTargetShowsAMessageBox)
{
    NewVlanBinder(1);
    Binder->MessageTarget = nullptr;
    std::vector<TMessageBoxRequest> boxes;
    SetMessageBoxHandler([&](const TMessageBoxRequest &r) {
        boxes.push_back(r);
        return IDOK;
    });
    const vt_test::ProductTimeouts silent;  // the read goes unanswered
    Binder->Request->Timeout = 20;
    Binder->Request->ReadCommunity = "not-the-community";
    GetAndWait();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, VtMessageText(-405));
    EXPECT_EQ(boxes[0].Caption, ExeFileName());
}

TEST_F(BinderAgent, OverlappingRequestsKeepBusyUntilTheLastEnds)
{
    NewVlanBinder(1);
    GetAndWait();
    SelectRow("1");
    DoneLog log;
    Binder->OnGetDone.Set(&DoneLog::Record, &log);
    Binder->OnSetDone.Set(&DoneLog::Record, &log);
    Switch->setDelay(150);
    Item(ForbiddenItem)->Access |= invalid;
    Binder->Set(0, 1);
    Binder->Get();
    EXPECT_EQ(Binder->Busy, 1);
    ASSERT_TRUE(PumpUntil([&] { return log.Results.size() == 2; }));
    // The first to end saw the other one still under way.
    EXPECT_EQ(log.BusyAtCall[0], 1);
    EXPECT_EQ(log.BusyAtCall[1], 0);
    EXPECT_EQ(Binder->Busy, 0);
    EXPECT_EQ(List->Items()->Count(), 3);
}

// A walk that blocks lets the window live between its rows; one answered from the message
// loop leaves it to the loop, so that nothing (another reply, a close) runs in the middle of a
// row and the next row's request goes out as soon as the row is in.
TEST_F(BinderAgent, MessagesRunInsideARowOnlyWhenTheWalkBlocks)
{
    struct Watched : VtSNMPRequest2Edits {
        using VtSNMPRequest2Edits::VtSNMPRequest2Edits;
        bool InRow = false;

    protected:
        void OnValues() override
        {
            InRow = true;
            VtSNMPRequest2Edits::OnValues();
            InRow = false;
        }
    };
    Switch->setDelay(20);
    for (uint8_t mode : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(mode == 0 ? "synchronous" : "asynchronous");
        auto watched = std::make_unique<Watched>(Form.get());
        Watched *binder = watched.get();
        Binder = std::move(watched);
        Binder->Request->VarList = VtSNMPVarList(kVlanTable, MVT_FMV, 1);
        Binder->Request->VarList.Name = "VLANs";
        Binder->Mode = mode;
        Binder->BindListView(List, 1);
        Binder->SetMessageTarget(Memo);
        int insideRow = 0, outsideRow = 0;
        QTimer ticks;
        ticks.setInterval(0);
        QObject::connect(&ticks, &QTimer::timeout, [&] { ++(binder->InRow ? insideRow : outsideRow); });
        ticks.start();
        Binder->Get();
        ASSERT_TRUE(PumpUntil([&] { return Binder->Busy == 0; }));
        ticks.stop();
        EXPECT_EQ(List->Items()->Count(), 3);
        if (mode == 0)
            EXPECT_GT(insideRow, 0);
        else
            EXPECT_EQ(insideRow, 0);
        EXPECT_GT(insideRow + outsideRow, 0);
        Binder.reset();
    }
}

// A Get while the binder's own walk runs would walk into the same list a second time: it
// runs once that walk has ended, one walk at a time.
TEST_F(BinderAgent, GetDuringAWalkReadsAgainOnceTheWalkHasEnded)
{
    NewVlanBinder(1);
    DoneLog log;
    Binder->OnGetDone.Set(&DoneLog::Record, &log);
    int most = 0;
    List->OnChange = [&](TObject *, TListItem *, TItemChange) { most = std::max(most, List->Items()->Count()); };
    Switch->setDelay(60);
    Binder->Get();
    ASSERT_TRUE(PumpUntil([&] { return List->Items()->Count() >= 1; }));
    Binder->Get();
    Binder->Get();  // asked twice, read once
    Switch->setDelay(0);
    ASSERT_TRUE(PumpUntil([&] { return Binder->Busy == 0 && log.Results.size() >= 2; }));
    PumpUntil([] { return false; }, 300);
    List->OnChange = nullptr;
    EXPECT_EQ(List->Items()->Count(), 3);
    EXPECT_EQ(most, 3);
    ASSERT_EQ(log.Results.size(), 2u);
    EXPECT_EQ(log.Results[0].Code, 0);
    EXPECT_EQ(log.Results[1].Code, 0);
}

// A delete whose SET completes while the walk runs: the walk has already shown the row,
// and the re-read the SET asks for follows the walk, so the list ends as the device is.
TEST_F(BinderAgent, RowDeletedDuringAWalkLeavesTheList)
{
    NewVlanBinder(1);
    DoneLog log;
    Binder->OnGetDone.Set(&DoneLog::Record, &log);
    Binder->Request->Timeout = 500;  // a slowed agent must not make the SET go twice
    Switch->setDelay(80);
    Binder->Get();
    // Row 10 shown: the step that reads row 20 is under way.
    ASSERT_TRUE(PumpUntil([&] { return List->Items()->Count() >= 2; }));
    const std::vector<std::string> values{"20", "destroy"};
    Binder->Set(1, 0, "0,4", &values);
    ASSERT_TRUE(PumpUntil([&] { return Binder->Busy == 0; }));
    Switch->setDelay(0);
    PumpUntil([] { return false; }, 300);
    const auto record = Switch->setRecord();
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].oid, kVlan + ".5.20");
    EXPECT_EQ(record[0].value, "6");
    std::vector<std::string> shown;
    for (int i = 0; i < List->Items()->Count(); ++i)
        shown.push_back(List->Items()->Items(i)->ColumnText(1));
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "10"}));
    EXPECT_EQ(log.Results.size(), 2u);
}

// A row whose index does not decode (a name shorter than its length says, then no room for
// the address) is left out with a line that names it; the rows after it are still listed.
TEST_F(BinderAgent, RowWithABadIndexIsSkippedAndTheWalkGoesOn)
{
    const std::string entry = "1.3.6.1.4.1.32473.99.3.1";
    const char *suffixes[] = {"3.97.98.99.10.0.0.1", "4.100.101.10.0", "5.104.101.108.108.111.10.0.0.5"};
    for (const char *suffix : suffixes)
        Switch->setValue(entry + ".3." + suffix, "integer", "3");
    const std::string name = entry + ".1", address = entry + ".2", state = entry + ".3";
    const VtSNMPVarDesc table[] = {
        {name.c_str(), "Name", displaystr, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {address.c_str(), "Address", ipaddress, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {state.c_str(), "State", integer, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        End,
    };
    const std::string skipped = "Get: (VtSNMP++) Bad key count of SNMP variable list! (row 4.100.101.10.0 skipped) "
                                "Request:DNS. Receive at TIME.";
    // A status bar keeps the line that names the row, not the result line before it.
    auto *bar = Make<TStatusBar>();
    Binder = std::make_unique<VtSNMPRequest2Edits>(Form.get());
    Binder->Request->VarList = VtSNMPVarList(table, MVT_UMV, 2);
    Binder->Request->VarList.Name = "DNS";
    Binder->BindListView(List, 1);
    Binder->SetMessageTarget(bar);
    GetAndWait();
    EXPECT_EQ(List->Items()->Count(), 2);
    EXPECT_EQ(WithoutTime(bar->SimpleText()), skipped);
    Binder.reset();

    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Binder = std::make_unique<VtSNMPRequest2Edits>(Form.get());
        Binder->Request->VarList = VtSNMPVarList(table, MVT_UMV, 2);
        Binder->Request->VarList.Name = "DNS";
        Binder->Mode = mode;
        Binder->BindListView(List, 1);
        Binder->SetMessageTarget(Memo);
        DoneLog log;
        Binder->OnGetDone.Set(&DoneLog::Record, &log);
        Memo->Lines()->Clear();
        GetAndWait();
        std::vector<std::string> shown;
        for (int i = 0; i < List->Items()->Count(); ++i)
            shown.push_back(List->Items()->Items(i)->Caption() + " " + List->Items()->Items(i)->ColumnText(1));
        EXPECT_EQ(shown, (std::vector<std::string>{"abc 10.0.0.1", "hello 10.0.0.5"}));
        std::vector<std::string> lines;
        for (int i = 0; i < Memo->Lines()->Count(); ++i)
            lines.push_back(WithoutTime(Memo->Lines()->Get(i)));
        EXPECT_EQ(lines, (std::vector<std::string>{"Get: (VtSNMP++) Ok! Request:DNS. Receive at TIME.", skipped}));
        if (mode == 1) {
            ASSERT_EQ(log.Results.size(), 1u);
            EXPECT_EQ(log.Results[0].Code, 0);
        }
        Binder.reset();
    }
}

// The walk's end, reached while a synchronous write waits for its answer, must not relabel the
// write's line, whether the write went through or failed (the caller shows its exception).
TEST_F(BinderAgent, AWriteIsLabelledSetWhenAWalkEndsDuringIt)
{
    NewVlanBinder(1);
    Switch->setDelay(100);
    Binder->Get();
    // The last row is in: only the step that finds the table's end is still under way.
    ASSERT_TRUE(PumpUntil([&] { return List->Items()->Count() == 3; }));
    Binder->Mode = 0;
    Item(VidItem)->Value = "1";
    Item(StatusItem)->Value = "active";
    try {
        Binder->Set(0, 0);
    } catch (const std::exception &e) {
        Binder->ShowResult(e.what());
    }
    Switch->setDelay(0);
    ASSERT_TRUE(PumpUntil([&] { return Binder->Busy == 0; }));
    const std::string last = Memo->Lines()->Get(Memo->Lines()->Count() - 1);
    EXPECT_EQ(last.rfind("Set: ", 0), 0u) << Memo->Lines()->Text();
}

TEST_F(BinderAgent, StoppedWalkStillEndsWithItsStatusLine)
{
    NewVlanBinder(1);
    DoneLog log;
    Binder->OnGetDone.Set(&DoneLog::Record, &log);
    // Clear Alive from the list's select handler? No: from the first row's delivery.
    List->OnChange = [&](TObject *, TListItem *, TItemChange) { Binder->Request->Alive = 0; };
    Binder->Get();
    ASSERT_TRUE(PumpUntil([&] { return Binder->Busy == 0; }));
    List->OnChange = nullptr;
    EXPECT_LT(List->Items()->Count(), 3);
    ASSERT_EQ(log.Results.size(), 1u);
    EXPECT_EQ(log.Results[0].Code, 0);
    EXPECT_EQ(WithoutTime(Memo->Lines()->Get(Memo->Lines()->Count() - 1)),
              "Get: (VtSNMP++) Ok! Request:VLANs. Receive at TIME.");
}

TEST_F(BinderAgent, RepliesArrivingWhileTheBinderGoesAwayAreDropped)
{
    Switch->setDelay(200);
    // An edits binder in the middle of a walk.
    NewVlanBinder(1);
    Binder->Get();
    EXPECT_EQ(Binder->Busy, 1);
    Binder.reset();  // waits for the reply in flight and drops it

    // An LED poller with two reads in flight.
    auto *host = Make<TPanel>();
    VtSNMPLedColorMapList map{SystemLedMapDesc};
    auto leds = std::make_unique<VtSNMPRequest2Leds>(Form.get());
    leds->Request->VarList = VtSNMPVarList(kLedObject, MVT_SV, 0);
    leds->CreateLeds(0, "0,1,2", &map, host, 0, 2, stCircle, 8, 8);
    leds->SetMessageTarget(Memo);
    leds->OnPollTimer(nullptr);
    leds->OnPollTimer(nullptr);
    EXPECT_EQ(leds->Request->Outstanding, 2);
    TShape *shape = leds->Leds[0]->Shape;
    const int lines = Memo->Lines()->Count();
    leds.reset();
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ(shape->Brush()->Color(), map.DefaultColor);
    EXPECT_EQ(Memo->Lines()->Count(), lines);
}

// A table that ends the agent's MIB, its columns ending early (A in rows 1-8, B empty, C in
// row 8 only, C the MIB's last column): the list shows every row over v1 as over v2c, in
// both modes, and "Ok" comes only once every row is read.
TEST(BinderMibEnd, TableEndingTheMibFillsTheListOverV1AndV2c)
{
    using vt_test::CraftedAgent;
    const std::string entry = "1.3.6.1.4.1.32473.99.7.1";
    vt_test::MibAgent::Objects objects = {{"1.3.6.1.2.1.1.1.0", CraftedAgent::OctetString("crafted agent")}};
    for (int r = 1; r <= 8; ++r)
        objects.emplace_back(entry + ".2." + std::to_string(r), CraftedAgent::OctetString("a" + std::to_string(r)));
    objects.emplace_back(entry + ".4.8", CraftedAgent::OctetString("c8"));
    vt_test::MibAgent agent(objects);
    const std::string row = entry + ".1", a = entry + ".2", b = entry + ".3", c = entry + ".4";
    const VtSNMPVarDesc table[] = {
        {row.c_str(), "Row", integer, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {a.c_str(), "A", displaystr, readonly, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {b.c_str(), "B", displaystr, readonly, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {c.c_str(), "C", displaystr, readonly, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        End,
    };
    VtSNMPStartSession(TempFolder());
    VtSNMPDevice.Address = "127.0.0.1";
    VtSNMPDevice.Port = static_cast<uint16_t>(agent.port());
    VtSNMPSecurity.ReadCommunity = vt_test::kSimReadCommunity;
    for (uint8_t version : {SnmpVersion1, SnmpVersion2c}) {
        for (uint8_t mode : {0, 1}) {
            SCOPED_TRACE(std::string(version == SnmpVersion1 ? "v1" : "v2c") + (mode ? " async" : " sync"));
            VtSNMPSecurity.Version = version;
            TForm form(nullptr);
            auto *memo = new TMemo(&form);
            auto *list = new TListView(&form);
            VtSNMPRequest2Edits binder(&form);
            binder.Request->VarList = VtSNMPVarList(table, MVT_FMV, 1);
            binder.Request->VarList.Name = "End";
            binder.Mode = mode;
            binder.BindListView(list, 1);
            binder.SetMessageTarget(memo);
            binder.Get();
            ASSERT_TRUE(PumpUntil([&] { return binder.Busy == 0; }));
            EXPECT_EQ(binder.RowCount, 8);
            ASSERT_EQ(list->Items()->Count(), 8);
            int rowColumn = -1, aColumn = -1, cColumn = -1;
            for (int k = 0; k < list->Columns()->Count(); ++k) {
                const std::string caption = list->Columns()->Items(k)->Caption();
                rowColumn = caption == "Row" ? k : rowColumn;
                aColumn = caption == "A" ? k : aColumn;
                cColumn = caption == "C" ? k : cColumn;
            }
            ASSERT_GE(rowColumn, 0);
            ASSERT_GE(aColumn, 0);
            ASSERT_GE(cColumn, 0);
            for (int r = 0; r < 8; ++r) {
                EXPECT_EQ(list->Items()->Items(r)->ColumnText(rowColumn), std::to_string(r + 1));
                EXPECT_EQ(list->Items()->Items(r)->ColumnText(aColumn), "a" + std::to_string(r + 1));
            }
            EXPECT_EQ(list->Items()->Items(7)->ColumnText(cColumn), "c8");
            ASSERT_GT(memo->Lines()->Count(), 0);
            EXPECT_EQ(WithoutTime(memo->Lines()->Get(memo->Lines()->Count() - 1)),
                      "Get: (VtSNMP++) Ok! Request:End. Receive at TIME.");
        }
    }
}

TEST_F(BinderAgent, LedsReadFromTheDevice)
{
    auto *host = Make<TPanel>();
    VtSNMPLedColorMapList systemMap{SystemLedMapDesc};
    VtSNMPLedColorMapList portMap{PortLedMapDesc};
    auto leds = std::make_unique<VtSNMPRequest2Leds>(Form.get());
    leds->Request->VarList = VtSNMPVarList(kLedObject, MVT_SV, 0);
    leds->Request->Timeout = 300;
    leds->SetMode(2, 3);
    leds->CreateLeds(0, "0,1,2", &systemMap, host, 0, 2, stCircle, 8, 8);
    leds->CreateLeds(0, "3,5,7,9", &portMap, host, 40, 2, stRectangle, 8, 8);
    leds->SetMessageTarget(Memo);
    leds->StartPolling(300);
    EXPECT_EQ(leds->PollTimer->Interval(), 3000u);
    ASSERT_TRUE(PumpUntil([&] { return leds->Busy == 0; }));
    const int32_t expected[] = {LedRgb(255, 255, 255), LedRgb(0, 255, 0), LedRgb(255, 0, 0),
                                LedRgb(0, 255, 0),     LedRgb(0, 0, 0),   LedRgb(255, 128, 64),
                                LedRgb(0, 0, 0)};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(leds->Leds[i]->Color, expected[i]) << i;
    EXPECT_TRUE(leds->Leds[3]->Blinking);
    EXPECT_EQ(WithoutTime(Memo->Lines()->Get(Memo->Lines()->Count() - 1)),
              "Get: (VtSNMP++) Ok!. Receive at TIME.");

    // A read that fails puts every LED back to its default colour and says why.
    const vt_test::ProductTimeouts silent;  // the read goes unanswered
    leds->Request->ReadCommunity = "not-the-community";
    leds->Request->Timeout = 20;
    leds->OnPollTimer(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return leds->Busy == 0; }));
    EXPECT_EQ(leds->Leds[1]->Color, systemMap.DefaultColor);
    EXPECT_EQ(leds->Leds[1]->Shape->Brush()->Color(), systemMap.DefaultColor);
    EXPECT_NE(Memo->Lines()->Get(Memo->Lines()->Count() - 1).find(VtMessageText(-405)), std::string::npos);
    leds->StopPolling();
}

}  // namespace
