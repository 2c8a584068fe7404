// The session and the request engine against the simulated switch: reads,
// table walks and SETs over v1, v2c and v3, synchronously and from the event
// timer, and every failure with its code.
#include "platform/Application.h"
#include "platform/Timer.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/VtSNMPRequest.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/CraftedAgent.h"
#include "support/MibAgent.h"
#include "support/SimSwitch.h"
#include "support/TestTimeouts.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VT_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VT_LEAK_CHECK 1
#endif
#ifdef VT_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

using vt_test::SimSwitch;
using vt_test::SimSwitchV3User;

namespace {

constexpr VtSNMPVarDesc End{nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

const VtSNMPVarDesc kSystem[] = {
    {"1.3.6.1.2.1.1.1", "Description", 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.1.5", "Name", 76, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};

// ifTable: the index decoded from the suffix, the description and the admin status.
const VtSNMPVarDesc kIfTable[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", 2, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.2.2.1.2", "Description", 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.2.2.1.7", "Admin", 2, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};

// The last column of the agent's MIB: a walk of it ends at the end of the MIB
// (noSuchName under v1, endOfMibView under v2c).
const VtSNMPVarDesc kViewTree[] = {
    {"1.3.6.1.6.3.16.1.5.2.1.1", "View", 76, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.6.3.16.1.5.2.1.2", "Subtree", 6, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.6.3.16.1.5.2.1.6", "Type", 2, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};

// dot1qVlanStaticTable: VLAN id, name, egress ports, row status.
const char *const kVlanEntry = "1.3.6.1.2.1.17.7.1.4.3.1";
const VtSNMPVarDesc kVlanStatic[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VID", 2, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", 76, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress", 3, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Status", 2, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};

std::string TempFolder()
{
    char pattern[] = "/tmp/vt-engine-XXXXXX";
    const char *dir = mkdtemp(pattern);
    return dir ? dir : "";
}

// Runs the message loop (the event timer and the socket notifiers) until done.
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

void PumpFor(int ms)
{
    auto start = std::chrono::steady_clock::now();
    PumpUntil([&] { return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(ms); }, ms + 1000);
}

using Row = std::vector<std::string>;

Row Values(const VtSNMPVarList &list)
{
    Row row;
    for (int i = 0; i < list.GetCount(); ++i)
        row.push_back(list.Item(i)->Value);
    return row;
}

// Drives a walk from its completions, as a binder does.
struct Walk {
    VtSNMPRequest *Request = nullptr;
    std::vector<Row> Rows;
    VtSNMPError Last;
    int Steps = 0;
    int StopAfter = -1;  // clear Alive once this many rows have come
    bool Finished = false;

    static void Step(void *data, VtSNMPError &error, VtSNMPVarList &list)
    {
        Walk *w = static_cast<Walk *>(data);
        ++w->Steps;
        w->Last = error;
        if (error.Code == 0 && error.Done == 0) {
            w->Rows.push_back(Values(list));
            if (w->StopAfter >= 0 && static_cast<int>(w->Rows.size()) >= w->StopAfter)
                w->Request->Alive = 0;
            if (w->Request->Alive) {
                w->Request->GetAsync(&Walk::Step, w, false);
                if (w->Request->Outstanding > 1)
                    return;
            }
        }
        w->Finished = true;
    }
};

std::vector<Row> WalkSync(VtSNMPRequest &request)
{
    std::vector<Row> rows;
    for (bool more = request.GetSync(true); more; more = request.GetSync(false))
        rows.push_back(Values(request.VarList));
    return rows;
}

std::vector<Row> WalkAsync(VtSNMPRequest &request, VtSNMPError &last)
{
    Walk walk;
    walk.Request = &request;
    request.GetAsync(&Walk::Step, &walk, true);
    EXPECT_TRUE(PumpUntil([&] { return walk.Finished; }));
    EXPECT_TRUE(PumpUntil([&] { return request.Outstanding == 0; }));
    last = walk.Last;
    return walk.Rows;
}

// Runs a tool without a shell.
std::string RunTool(const std::vector<std::string> &args)
{
    int fds[2];
    if (pipe(fds) != 0)
        return "";
    std::vector<char *> argv;
    for (const auto &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        setenv("MIBS", "", 1);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return out;
}

// Debian's snmpwalk of one column: suffix -> value, in walk order.
std::vector<std::pair<std::string, std::string>> SnmpWalk(const std::string &endpoint, const std::string &version,
                                                          const std::string &column)
{
    std::string out = RunTool({"snmpwalk", "-m", "", "-On", "-Oq", "-v", version, "-c", vt_test::kSimReadCommunity,
                               endpoint, column});
    std::vector<std::pair<std::string, std::string>> rows;
    std::istringstream lines(out);
    std::string line;
    const std::string prefix = "." + column + ".";
    while (std::getline(lines, line)) {
        if (line.compare(0, prefix.size(), prefix) != 0 || line.find("No more variables") != std::string::npos)
            continue;
        size_t space = line.find(' ');
        std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        rows.emplace_back(line.substr(prefix.size(), space - prefix.size()), value);
    }
    return rows;
}

std::vector<std::pair<std::string, std::string>> SnmpWalk(const SimSwitch &sw, const std::string &version,
                                                          const std::string &column)
{
    return SnmpWalk(sw.endpoint(), version, column);
}

struct Credentials {
    const char *name;
    uint8_t version;
    const SimSwitchV3User *user;  // v3 only
};

const Credentials kAllVersions[] = {
    {"v1", SnmpVersion1, nullptr},
    {"v2c", SnmpVersion2c, nullptr},
    {"v3 MD5+DES", SnmpVersion3, &vt_test::kSimUserMd5Des},
    {"v3 SHA+DES", SnmpVersion3, &vt_test::kSimUserShaDes},
};

class EngineAgent : public ::testing::Test {
protected:
    void SetUp() override
    {
        Switch = std::make_unique<SimSwitch>("standalone");
        VtSNMPStartSession(TempFolder());
        Use(kAllVersions[1]);
    }

    void Use(const Credentials &c)
    {
        VtSNMPDevice.Address = "127.0.0.1";
        VtSNMPDevice.Port = static_cast<uint16_t>(Switch->port());
        VtSNMPSecurity.Version = c.version;
        VtSNMPSecurity.ReadCommunity = vt_test::kSimReadCommunity;
        VtSNMPSecurity.WriteCommunity = vt_test::kSimWriteCommunity;
        if (c.user)
            UseUser(*c.user);
    }

    void UseUser(const SimSwitchV3User &u)
    {
        VtSNMPSecurity.Version = SnmpVersion3;
        VtSNMPSecurity.SecurityModel = SnmpSecurityModelUsm;
        VtSNMPSecurity.SecurityName = u.name;
        VtSNMPSecurity.AuthProtocol = std::string(u.authProtocol) == "SHA" ? SnmpAuthProtocolSHA : SnmpAuthProtocolMD5;
        VtSNMPSecurity.AuthPassword = u.authPassword;
        VtSNMPSecurity.PrivProtocol = u.privProtocol ? SnmpPrivProtocolDES : SnmpPrivProtocolNone;
        VtSNMPSecurity.PrivPassword = u.privPassword ? u.privPassword : "";
        VtSNMPSecurity.SecurityLevel = u.privProtocol ? SnmpSecurityLevelAuthPriv : SnmpSecurityLevelAuthNoPriv;
    }

    std::unique_ptr<SimSwitch> Switch;
};

struct Completion {
    VtSNMPError Error;
    int Calls = 0;
    static void Done(void *data, VtSNMPError &error, VtSNMPVarList &)
    {
        Completion *c = static_cast<Completion *>(data);
        c->Error = error;
        ++c->Calls;
    }
};

// The code a synchronous call raises, or 0.
int Raised(const std::function<void()> &call)
{
    try {
        call();
    } catch (const VtException &e) {
        EXPECT_EQ(e.Message, VtMessageText(e.HelpContext));
        return e.HelpContext;
    }
    return 0;
}

}  // namespace

TEST_F(EngineAgent, ScalarGetInBothModesOverEveryVersion)
{
    const Credentials withAuthOnly{"v3 MD5 authNoPriv", SnmpVersion3, &vt_test::kSimUserMd5Auth};
    std::vector<Credentials> cases(std::begin(kAllVersions), std::end(kAllVersions));
    cases.push_back(withAuthOnly);
    for (const Credentials &c : cases) {
        SCOPED_TRACE(c.name);
        Use(c);
        VtSNMPRequest sync;
        sync.VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
        EXPECT_FALSE(sync.GetSync(true));
        EXPECT_EQ(Values(sync.VarList), (Row{"NX-812G Gigabit Ethernet Switch", "switch-lab-1"}));

        VtSNMPRequest async;
        async.VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
        Completion done;
        async.GetAsync(&Completion::Done, &done, true);
        EXPECT_EQ(async.Outstanding, 1);
        ASSERT_TRUE(PumpUntil([&] { return done.Calls > 0; }));
        EXPECT_EQ(done.Calls, 1);
        EXPECT_EQ(done.Error.Code, 0);
        EXPECT_EQ(done.Error.Message, "(VtSNMP++) Ok!");
        EXPECT_EQ(done.Error.Done, 1);
        EXPECT_EQ(done.Error.AgentAddress, "127.0.0.1");
        EXPECT_EQ(done.Error.AgentPort, Switch->port());
        EXPECT_EQ(async.Outstanding, 0);
        EXPECT_EQ(Values(async.VarList), (Row{"NX-812G Gigabit Ethernet Switch", "switch-lab-1"}));
    }
}

TEST_F(EngineAgent, TableWalkMatchesSnmpwalkInBothModes)
{
    const auto descriptions = SnmpWalk(*Switch, "2c", "1.3.6.1.2.1.2.2.1.2");
    const auto admin = SnmpWalk(*Switch, "2c", "1.3.6.1.2.1.2.2.1.7");
    ASSERT_EQ(descriptions.size(), 12u);
    ASSERT_EQ(admin.size(), descriptions.size());
    std::vector<Row> expected;
    for (size_t r = 0; r < descriptions.size(); ++r)
        expected.push_back({descriptions[r].first, descriptions[r].second, admin[r].second});

    for (const Credentials &c : kAllVersions) {
        SCOPED_TRACE(c.name);
        Use(c);
        VtSNMPRequest sync;
        sync.VarList = VtSNMPVarList(kIfTable, MVT_FMV, 1);
        EXPECT_EQ(WalkSync(sync), expected);
        // Every column ended on the row after the last one.
        EXPECT_EQ(sync.VarList.Item(1)->Value, "(NOTDONE)");
        EXPECT_EQ(sync.VarList.Item(2)->Value, "(NOTDONE)");

        VtSNMPRequest async;
        async.VarList = VtSNMPVarList(kIfTable, MVT_UMV, 1);
        VtSNMPError last;
        EXPECT_EQ(WalkAsync(async, last), expected);
        EXPECT_EQ(last.Code, 0);
        EXPECT_EQ(last.Done, 1);
    }
}

TEST_F(EngineAgent, WalkEndsAtTheEndOfTheMibOverV1AndV2c)
{
    const auto types = SnmpWalk(*Switch, "2c", "1.3.6.1.6.3.16.1.5.2.1.6");
    ASSERT_FALSE(types.empty());
    for (const Credentials &c : {kAllVersions[0], kAllVersions[1]}) {
        SCOPED_TRACE(c.name);
        Use(c);
        VtSNMPRequest sync;
        sync.VarList = VtSNMPVarList(kViewTree, MVT_FMV, 2);
        std::vector<Row> rows = WalkSync(sync);
        ASSERT_EQ(rows.size(), types.size());
        // The index decodes from the suffix: a length-prefixed name and identifier.
        EXPECT_EQ(rows[0][0], "_all_");
        EXPECT_EQ(rows[0][1], "0");
        EXPECT_EQ(rows.back()[0], "_none_");
        EXPECT_EQ(rows.back()[1], "2");
        EXPECT_EQ(rows[0][2], types[0].second);

        VtSNMPRequest async;
        async.VarList = VtSNMPVarList(kViewTree, MVT_FMV, 2);
        VtSNMPError last;
        EXPECT_EQ(WalkAsync(async, last).size(), types.size());
        EXPECT_EQ(last.Code, 0);
        EXPECT_EQ(last.Message, "(VtSNMP++) Ok!");
        EXPECT_EQ(last.Done, 1);
    }
}

TEST_F(EngineAgent, RowCreatedWithCreateAndGoAndDestroyed)
{
    const Credentials cases[] = {kAllVersions[1], kAllVersions[3]};
    for (const Credentials &c : cases) {
        SCOPED_TRACE(c.name);
        Use(c);
        Switch->clearSetRecord();
        VtSNMPRequest request;
        request.VarList = VtSNMPVarList(kVlanStatic, MVT_FMV, 1);
        request.VarList.Item(0)->Value = "100";
        request.VarList.Item(1)->Value = "lab";
        request.VarList.Item(2)->Value = "F000000000000000";
        request.VarList.Item(3)->Value = "4";
        request.SetSync("");
        auto record = Switch->setRecord();
        ASSERT_EQ(record.size(), 3u) << Switch->logs();
        EXPECT_EQ(record[0].oid, std::string(kVlanEntry) + ".1.100");
        EXPECT_EQ(record[0].bytes(), "lab");
        EXPECT_EQ(record[1].oid, std::string(kVlanEntry) + ".2.100");
        EXPECT_EQ(record[1].value, "F000000000000000");
        EXPECT_EQ(record[2].oid, std::string(kVlanEntry) + ".5.100");
        EXPECT_EQ(record[2].value, "4");

        VtSNMPRequest reader;
        reader.VarList = VtSNMPVarList(kVlanStatic, MVT_FMV, 1);
        std::vector<Row> rows = WalkSync(reader);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1], (Row{"100", "lab", "F000000000000000", "1"}));

        // Destroy writes the status column alone.
        Switch->clearSetRecord();
        request.VarList.Item(3)->Value = "6";
        Completion done;
        request.SetAsync(&Completion::Done, &done, "3");
        ASSERT_TRUE(PumpUntil([&] { return done.Calls > 0; }));
        EXPECT_EQ(done.Error.Code, 0);
        EXPECT_EQ(done.Error.Done, 1);
        record = Switch->setRecord();
        ASSERT_EQ(record.size(), 1u);
        EXPECT_EQ(record[0].oid, std::string(kVlanEntry) + ".5.100");
        EXPECT_EQ(record[0].value, "6");
        // The flags left out of that one SET are back.
        for (int i = 0; i < request.VarList.GetCount(); ++i)
            EXPECT_EQ(request.VarList.Item(i)->Access, kVlanStatic[i].Access);
        EXPECT_EQ(WalkSync(reader).size(), 1u);
    }
}

namespace {

struct Refused {
    const char *name;
    uint8_t version;
    const char *oid;  // scalar, without .0
    int32_t syntax;
    const char *value;
    int code;
};

}  // namespace

TEST_F(EngineAgent, RefusedSetsReportTheirCodes)
{
    const Refused cases[] = {
        {"wrong type, v2c", SnmpVersion2c, "1.3.6.1.2.1.1.5", 2, "7", -107},
        {"read-only, v2c", SnmpVersion2c, "1.3.6.1.2.1.1.1", 76, "x", -117},
        {"wrong type, v1", SnmpVersion1, "1.3.6.1.2.1.1.5", 2, "7", -103},
        // A v1 agent refuses a write with noSuchName: a failure, never a table end.
        {"read-only, v1", SnmpVersion1, "1.3.6.1.2.1.1.1", 76, "x", -102},
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(c.name);
        Use(kAllVersions[c.version == SnmpVersion1 ? 0 : 1]);
        const VtSNMPVarDesc scalar[] = {
            {c.oid, "Item", c.syntax, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
            End,
        };
        // The same object as the column of a one-row "table" indexed by 0.
        const VtSNMPVarDesc row[] = {
            {"1.3.6.1.2.1.1.99", "Index", 2, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
            {c.oid, "Item", c.syntax, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
            End,
        };
        for (uint8_t kind : {SVT_SV, MVT_FMV}) {
            SCOPED_TRACE(kind);
            VtSNMPRequest request;
            request.VarList = kind == SVT_SV ? VtSNMPVarList(scalar, kind, 0) : VtSNMPVarList(row, kind, 1);
            VtSNMPVarItem *item = request.VarList.Item(request.VarList.GetCount() - 1);
            if (kind == MVT_FMV) {
                // Read the row first, as a dialog does: the column's last identifier is
                // then the very one the refusal echoes back.
                EXPECT_TRUE(request.GetSync(true));
                EXPECT_EQ(request.VarList.Item(0)->Value, "0");
                EXPECT_EQ(item->LastOID, std::string(c.oid) + ".0");
            }
            item->Value = c.value;
            EXPECT_EQ(Raised([&] { request.SetSync(""); }), c.code);
            EXPECT_EQ(item->Value, c.value);

            Completion done;
            request.SetAsync(&Completion::Done, &done, "");
            ASSERT_TRUE(PumpUntil([&] { return done.Calls > 0; }));
            EXPECT_EQ(done.Error.Code, c.code);
            EXPECT_EQ(done.Error.Message, VtMessageText(c.code));
            EXPECT_EQ(done.Error.ErrorIndex, 1);
            EXPECT_EQ(done.Error.Done, 1);
            EXPECT_EQ(request.Outstanding, 0);
        }
    }
    EXPECT_TRUE(Switch->setRecord().empty());
}

TEST_F(EngineAgent, SilentAgentTimesOutAfterTheRetry)
{
    const vt_test::ProductTimeouts silent;  // nothing answers here
    // A socket that takes the requests and never answers.
    int sink = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(sink, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    getsockname(sink, reinterpret_cast<sockaddr *>(&addr), &len);

    struct Case {
        const char *name;
        uint16_t port;
        const char *community;
    } cases[] = {
        {"dead port", ntohs(addr.sin_port), vt_test::kSimReadCommunity},
        {"wrong community", static_cast<uint16_t>(Switch->port()), "not-the-community"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Use(kAllVersions[1]);
        VtSNMPDevice.Port = c.port;
        VtSNMPSecurity.ReadCommunity = c.community;
        VtSNMPRequest request;
        request.Timeout = 20;
        request.VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Raised([&] { request.GetSync(true); }), -405);
        // One try and one retry of 200 ms each.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(390));

        Completion done;
        request.GetAsync(&Completion::Done, &done, true);
        ASSERT_TRUE(PumpUntil([&] { return done.Calls > 0; }));
        EXPECT_EQ(done.Error.Code, -405);
        EXPECT_EQ(done.Error.Message, "(SNMPClass) SNMP request timed out!");
        EXPECT_EQ(done.Error.Done, 1);
        EXPECT_EQ(request.Outstanding, 0);
    }
    close(sink);
}

namespace {

struct V3Failure {
    const char *name;
    const SimSwitchV3User *user;
    const char *userName;      // replaces the user's name when set
    const char *authPassword;  // replaces the user's when set
    const char *privPassword;  // replaces the user's when set
    int level;                 // 0: the user's own
    int code;
};

}  // namespace

TEST_F(EngineAgent, V3SecurityFailuresAreErrorsNotHangs)
{
    const V3Failure cases[] = {
        {"unknown user", &vt_test::kSimUserMd5Des, "nobody", nullptr, nullptr, 0, -304},
        {"wrong auth password", &vt_test::kSimUserMd5Des, nullptr, "wrongAuthPass", nullptr, 0, -308},
        {"wrong auth password, SHA", &vt_test::kSimUserShaDes, nullptr, "wrongAuthPass", nullptr, 0, -308},
        // DES with the wrong key decrypts to garbage the agent drops unanswered.
        {"wrong privacy password", &vt_test::kSimUserMd5Des, nullptr, nullptr, "wrongPrivPass", 0, -405},
        {"level below the user's", &vt_test::kSimUserMd5Des, nullptr, nullptr, nullptr,
         SnmpSecurityLevelAuthNoPriv, -116},
        {"level above the user's", &vt_test::kSimUserMd5Auth, nullptr, nullptr, "whateverPriv",
         SnmpSecurityLevelAuthPriv, -303},
    };
    for (const V3Failure &c : cases) {
        SCOPED_TRACE(c.name);
        Use(kAllVersions[1]);
        UseUser(*c.user);
        if (c.userName)
            VtSNMPSecurity.SecurityName = c.userName;
        if (c.authPassword)
            VtSNMPSecurity.AuthPassword = c.authPassword;
        if (c.privPassword) {
            VtSNMPSecurity.PrivPassword = c.privPassword;
            VtSNMPSecurity.PrivProtocol = SnmpPrivProtocolDES;
        }
        if (c.level)
            VtSNMPSecurity.SecurityLevel = c.level;
        // Only the unanswered case waits out the short time-out; the others get their report.
        std::optional<vt_test::ProductTimeouts> silent;
        if (c.code == -405)
            silent.emplace();
        VtSNMPRequest request;
        request.Timeout = 30;
        request.VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
        EXPECT_EQ(Raised([&] { request.GetSync(true); }), c.code);

        Completion done;
        request.GetAsync(&Completion::Done, &done, true);
        ASSERT_TRUE(PumpUntil([&] { return done.Calls > 0; }));
        EXPECT_EQ(done.Error.Code, c.code);
        EXPECT_EQ(done.Error.Done, 1);
        EXPECT_EQ(request.Outstanding, 0);
        EXPECT_EQ(request.VarList.Item(1)->Value, "");
    }
}

TEST_F(EngineAgent, CorrectedPasswordIsUsedAtOnce)
{
    for (const SimSwitchV3User *user : {&vt_test::kSimUserMd5Des, &vt_test::kSimUserShaDes}) {
        SCOPED_TRACE(user->name);
        Use(kAllVersions[1]);
        UseUser(*user);
        VtSNMPSecurity.AuthPassword = "mistypedPassword";
        {
            VtSNMPRequest request;
            request.VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
            EXPECT_EQ(Raised([&] { request.GetSync(true); }), -308);
        }
        // The keys of the first password must not stick.
        VtSNMPSecurity.AuthPassword = user->authPassword;
        VtSNMPRequest request;
        request.VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
        EXPECT_EQ(Raised([&] { request.GetSync(true); }), 0);
        EXPECT_EQ(request.VarList.Item(1)->Value, "switch-lab-1");
    }
}

TEST_F(EngineAgent, ClearingAliveStopsTheWalk)
{
    VtSNMPRequest request;
    request.VarList = VtSNMPVarList(kIfTable, MVT_FMV, 1);
    Walk walk;
    walk.Request = &request;
    walk.StopAfter = 3;
    request.GetAsync(&Walk::Step, &walk, true);
    ASSERT_TRUE(PumpUntil([&] { return walk.Finished; }));
    PumpFor(200);
    EXPECT_EQ(walk.Rows.size(), 3u);
    EXPECT_EQ(walk.Steps, 3);
    EXPECT_EQ(request.Outstanding, 0);
    EXPECT_EQ(request.VarList.Item(0)->Value, "3");
}

TEST_F(EngineAgent, MalformedRowSuffixEndsTheStepWithItsCode)
{
    // Two integer index columns, but ifTable rows carry one sub-identifier.
    const VtSNMPVarDesc table[] = {
        {"1.3.6.1.2.1.2.2.1.1", "A", 2, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"1.3.6.1.2.1.2.2.1.3", "B", 2, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"1.3.6.1.2.1.2.2.1.2", "Description", 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        End,
    };
    VtSNMPRequest sync;
    sync.VarList = VtSNMPVarList(table, MVT_FMV, 2);
    EXPECT_EQ(Raised([&] { sync.GetSync(true); }), -514);

    VtSNMPRequest async;
    async.VarList = VtSNMPVarList(table, MVT_FMV, 2);
    VtSNMPError last;
    EXPECT_TRUE(WalkAsync(async, last).empty());
    EXPECT_EQ(last.Code, -514);
    EXPECT_EQ(last.Message, "(VtSNMP++) Bad key count of SNMP variable list!");
    EXPECT_EQ(last.Done, 1);
    EXPECT_EQ(async.Outstanding, 0);
}

// A list with fewer key columns than the table's index (port.medium read with one key)
// over columns of different lengths: the walk must still move forward and end.
TEST_F(EngineAgent, WalkWithAShortKeyStillEnds)
{
    const std::string entry = "1.3.6.1.4.1.32473.99.1.1";
    for (const char *row : {"1.1", "2.1", "3.1"}) {
        Switch->setValue(entry + ".2." + row, "integer", "1");
        Switch->setValue(entry + ".3." + row, "integer", "3");
    }
    Switch->setValue(entry + ".3.2.2", "integer", "2");  // one column has a row more
    const std::string a = entry + ".1", b = entry + ".2", c = entry + ".3";
    const VtSNMPVarDesc table[] = {
        {a.c_str(), "Port", 2, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {b.c_str(), "B", 2, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {c.c_str(), "C", 2, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        End,
    };
    VtSNMPRequest request;
    request.VarList = VtSNMPVarList(table, MVT_FMV, 1);
    int steps = 0;
    for (bool more = request.GetSync(true); more && steps < 50; more = request.GetSync(false))
        ++steps;
    EXPECT_LT(steps, 10);

    // Row 2.2 exists in C only: B has no value there, and nothing of row 3.1 moves up.
    const std::vector<Row> expected = {
        {"1", "1", "3"}, {"2", "1", "3"}, {"2", "(NOTDONE)", "2"}, {"3", "1", "3"},
    };
    for (const Credentials &c : {kAllVersions[0], kAllVersions[1]}) {
        SCOPED_TRACE(c.name);
        Use(c);
        VtSNMPRequest sync;
        sync.VarList = VtSNMPVarList(table, MVT_FMV, 1);
        EXPECT_EQ(WalkSync(sync), expected);
        VtSNMPRequest async;
        async.VarList = VtSNMPVarList(table, MVT_FMV, 1);
        VtSNMPError last;
        EXPECT_EQ(WalkAsync(async, last), expected);
        EXPECT_EQ(last.Code, 0);
    }
}

// A sparse table: each value stays in the row of its own index; a cell the device did not
// return reads "(NOTDONE)", whether its column goes on or has ended (an empty text is an
// empty value the device did return). Rows 2 and 10 also tell numeric order from text order.
TEST_F(EngineAgent, SparseColumnsKeepEveryValueInItsOwnRow)
{
    const std::string entry = "1.3.6.1.4.1.32473.99.2.1";
    for (const char *row : {"1", "3", "10"})
        Switch->setValue(entry + ".2." + row, "string", std::string("b") + row);
    for (const char *row : {"1", "2", "3", "11"})
        Switch->setValue(entry + ".3." + row, "string", std::string("c") + row);
    Switch->setValue(entry + ".4.1", "string", "d1");
    const std::string a = entry + ".1", b = entry + ".2", c = entry + ".3", d = entry + ".4";
    const VtSNMPVarDesc table[] = {
        {a.c_str(), "Row", 2, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {b.c_str(), "B", 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {c.c_str(), "C", 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {d.c_str(), "D", 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        End,
    };
    const std::vector<Row> expected = {
        {"1", "b1", "c1", "d1"},
        {"2", "(NOTDONE)", "c2", "(NOTDONE)"},
        {"3", "b3", "c3", "(NOTDONE)"},
        {"10", "b10", "(NOTDONE)", "(NOTDONE)"},
        {"11", "(NOTDONE)", "c11", "(NOTDONE)"},
    };
    for (const Credentials &cred : {kAllVersions[0], kAllVersions[1]}) {
        SCOPED_TRACE(cred.name);
        Use(cred);
        VtSNMPRequest sync;
        sync.VarList = VtSNMPVarList(table, MVT_FMV, 1);
        EXPECT_EQ(WalkSync(sync), expected);

        VtSNMPRequest async;
        async.VarList = VtSNMPVarList(table, MVT_UMV, 1);
        VtSNMPError last;
        EXPECT_EQ(WalkAsync(async, last), expected);
        EXPECT_EQ(last.Code, 0);
        EXPECT_EQ(last.Done, 1);
    }
}

// A synchronous SET on the list of a walk still running (a row deleted from the list it
// shows): the walk's steps that complete inside the SET's wait keep what they read.
TEST_F(EngineAgent, SynchronousSetLeavesARunningWalkAlone)
{
    std::vector<Row> expected;
    {
        VtSNMPRequest reader;
        reader.VarList = VtSNMPVarList(kIfTable, MVT_FMV, 1);
        expected = WalkSync(reader);
        ASSERT_EQ(expected.size(), 12u);
    }
    Switch->setDelay(40);
    VtSNMPRequest request;
    request.Timeout = 500;  // a slowed agent must not make the SET go twice
    request.VarList = VtSNMPVarList(kIfTable, MVT_FMV, 1);
    Walk walk;
    walk.Request = &request;
    request.GetAsync(&Walk::Step, &walk, true);
    ASSERT_TRUE(PumpUntil([&] { return walk.Rows.size() >= 3; }));
    ASSERT_EQ(request.Outstanding, 1);
    const size_t before = walk.Rows.size();
    // Port 3's admin status, as read: the device keeps its value.
    const std::vector<std::string> admin{expected[2][2]};
    request.VarList.Item(0)->Value = "3";
    request.SetSync("2", &admin);
    EXPECT_GT(walk.Rows.size(), before);  // a step completed inside the wait
    Switch->setDelay(0);
    ASSERT_TRUE(PumpUntil([&] { return walk.Finished && request.Outstanding == 0; }));
    EXPECT_EQ(walk.Rows, expected);
    EXPECT_EQ(walk.Last.Code, 0);
    auto record = Switch->setRecord();
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].oid, "1.3.6.1.2.1.2.2.1.7.3");
    EXPECT_EQ(record[0].value, expected[2][2]);
}

TEST_F(EngineAgent, SynchronousWaitCompletesOtherAsynchronousReplies)
{
    Switch->setDelay(100);
    VtSNMPRequest async;
    async.VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
    Completion done;
    async.GetAsync(&Completion::Done, &done, true);
    VtSNMPRequest sync;
    sync.VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
    EXPECT_FALSE(sync.GetSync(true));
    // The agent answers in order: the earlier reply came first and was completed
    // inside the synchronous wait, without the message loop.
    EXPECT_EQ(done.Calls, 1);
    EXPECT_EQ(async.Outstanding, 0);
}

TEST_F(EngineAgent, ReplyToADeletedRequestIsDropped)
{
    Switch->setDelay(400);
    Completion done;
    {
        auto request = std::make_unique<VtSNMPRequest>();
        request->VarList = VtSNMPVarList(kIfTable, MVT_FMV, 1);
        request->GetAsync(&Completion::Done, &done, true);
        ASSERT_EQ(request->Outstanding, 1);
        // Let the destructor's 6000 ms wait run out at once.
        uint32_t fake = 0;
        TickClock old = SetTickCountClock([&fake] { return fake += 1000; });
        request.reset();
        SetTickCountClock(old);
    }
    // The reply arrives now (however long a loaded machine takes); nothing may touch the
    // deleted request.
    EXPECT_TRUE(PumpUntil([] { return VtSNMPSession->pending() == 0; }));
    PumpFor(100);
    EXPECT_EQ(done.Calls, 0);
    EXPECT_EQ(VtSNMPSession->pending(), 0);
}

TEST_F(EngineAgent, DeletingWaitsForTheStepInFlight)
{
    Switch->setDelay(150);
    Completion done;
    auto request = std::make_unique<VtSNMPRequest>();
    request->VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
    request->GetAsync(&Completion::Done, &done, true);
    request.reset();
    // The destructor let the message loop run until the reply had completed.
    EXPECT_EQ(done.Calls, 1);
    EXPECT_EQ(done.Error.Code, 0);
}

// An abandoned step is not waited for, neither by the request kept nor by its destruction,
// and its reply, when it comes, completes nothing.
TEST_F(EngineAgent, AbandonedStepIsNeitherAwaitedNorCompleted)
{
    Switch->setDelay(300);
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "request deleted" : "request kept");
        Completion done;
        auto request = std::make_unique<VtSNMPRequest>();
        request->VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
        request->GetAsync(&Completion::Done, &done, true);
        ASSERT_EQ(request->Outstanding, 1);
        request->Abandon();
        EXPECT_EQ(request->Outstanding, 0);
        EXPECT_EQ(request->Alive, 0);
        if (deleted)
            request.reset();
        EXPECT_EQ(done.Calls, 0);
        // The reply arrives now, however long a loaded machine takes.
        EXPECT_TRUE(PumpUntil([] { return VtSNMPSession->pending() == 0; }));
        PumpFor(100);
        EXPECT_EQ(done.Calls, 0);
        if (!deleted) {
            EXPECT_EQ(request->Outstanding, 0);
        }
    }
}

TEST_F(EngineAgent, ClosingTheSessionEndsPendingRequests)
{
    // A socket that takes the requests and never answers.
    int sink = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(sink, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    getsockname(sink, reinterpret_cast<sockaddr *>(&addr), &len);

    // The engine itself: each pending request completes once, as destroyed.
    struct Seen {
        std::vector<int> Reasons;
        static void Done(int reason, Snmp *, Pdu &, SnmpTarget &, void *data)
        {
            static_cast<Seen *>(data)->Reasons.push_back(reason);
        }
    } seen;
    {
        int status = -1;
        Snmp session(status);
        ASSERT_EQ(status, 0);
        UdpAddress address("127.0.0.1");
        address.set_port(ntohs(addr.sin_port));
        CTarget target(address);
        target.set_version(SnmpVersion2c);
        target.set_readcommunity(OctetStr("public"));
        for (const Credentials &c : {kAllVersions[1], kAllVersions[2]}) {
            Pdu pdu;
            pdu += Vb(Oid("1.3.6.1.2.1.1.5.0"));
            if (c.user) {
                UTarget user(address);
                user.set_security_name(OctetStr(c.user->name));
                ASSERT_EQ(session.get(pdu, user, &Seen::Done, &seen), 0);
            } else {
                ASSERT_EQ(session.get(pdu, target, &Seen::Done, &seen), 0);
            }
        }
        EXPECT_EQ(session.pending(), 2);
        session.process_pending_events();
    }
    EXPECT_EQ(seen.Reasons, (std::vector<int>{SnmpStatus::SessionDestroyed, SnmpStatus::SessionDestroyed}));

    // Through the request engine: the step is counted down, no completion runs.
    Snmp *program = VtSNMPSession;
    int status = -1;
    VtSNMPSession = new Snmp(status);
    VtSNMPDevice.Port = ntohs(addr.sin_port);
    Completion done;
    {
        VtSNMPRequest request;
        request.VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
        request.GetAsync(&Completion::Done, &done, true);
        EXPECT_EQ(request.Outstanding, 1);
        delete VtSNMPSession;
        VtSNMPSession = program;
        EXPECT_EQ(request.Outstanding, 0);
    }
    EXPECT_EQ(done.Calls, 0);
    close(sink);
}

TEST_F(EngineAgent, CompletionsNeverNestInsideAMessageLoop)
{
    // The first completion runs the message loop for a while, as the list view
    // does after each row; the second reply arrives meanwhile and must wait.
    struct Nesting {
        int Depth = 0;
        int Deepest = 0;
        int Calls = 0;
        bool Loop = false;
        static void Done(void *data, VtSNMPError &, VtSNMPVarList &)
        {
            Nesting *n = static_cast<Nesting *>(data);
            n->Deepest = std::max(n->Deepest, ++n->Depth);
            ++n->Calls;
            if (n->Loop) {
                n->Loop = false;
                PumpFor(300);
            }
            --n->Depth;
        }
    } nesting;
    nesting.Loop = true;
    VtSNMPRequest first, second;
    first.VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
    second.VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
    first.GetAsync(&Nesting::Done, &nesting, true);
    second.GetAsync(&Nesting::Done, &nesting, true);
    ASSERT_TRUE(PumpUntil([&] { return nesting.Calls == 2; }));
    EXPECT_EQ(nesting.Deepest, 1);
    EXPECT_EQ(first.Outstanding + second.Outstanding, 0);
}

namespace {

// A send the library refuses before anything leaves (a message too long for one
// datagram, a user whose protocols the engine lacks) is refused once, by the call
// that sends, with its code: no completion follows, nothing stays pending.
struct RefusedSend {
    const char *name;
    std::function<void(VtSNMPSecurityParams &)> change;
    int code;
};

void ExpectRefusedOnce(const RefusedSend &c, bool set)
{
    SCOPED_TRACE(set ? "SetAsync" : "GetAsync");
    VtSNMPRequest request;
    request.Timeout = 50;
    request.VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
    request.VarList.Item(1)->Value = "unchanged";
    Completion done;
    int code = 0;
    std::string message;
    try {
        if (set)
            request.SetAsync(&Completion::Done, &done, "");
        else
            request.GetAsync(&Completion::Done, &done, true);
    } catch (const VtException &e) {
        code = e.HelpContext;
        message = e.Message;
    }
    // Either the call refused, or the one completion that follows carries the failure.
    if (code == 0) {
        ASSERT_TRUE(PumpUntil([&] { return done.Calls > 0; }));
        code = done.Error.Code;
        message = done.Error.Message;
    }
    PumpFor(300);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(message, VtMessageText(code));
    EXPECT_LE(done.Calls, 1);
    EXPECT_EQ(request.Outstanding, 0);
    EXPECT_EQ(VtSNMPSession->pending(), 0);
}

}  // namespace

TEST_F(EngineAgent, SendsThatFailAtOnceAreRefusedOnce)
{
    const RefusedSend cases[] = {
        {"community too long for one datagram",
         [](VtSNMPSecurityParams &s) {
             s.ReadCommunity.assign(130000, 'c');
             s.WriteCommunity.assign(130000, 'c');
         },
         -411},
        {"unsupported privacy protocol",
         [](VtSNMPSecurityParams &s) { s.PrivProtocol = SnmpPrivProtocolDES + 1; }, -313},
        {"unsupported privacy protocol 9", [](VtSNMPSecurityParams &s) { s.PrivProtocol = 9; }, -313},
        {"unsupported authentication protocol", [](VtSNMPSecurityParams &s) { s.AuthProtocol = 6; }, -312},
        // The first request waits for engine discovery and fails when it is sent after it.
        {"unknown security model", [](VtSNMPSecurityParams &s) { s.SecurityModel = 99; }, -411},
        {"user-based model under another number", [](VtSNMPSecurityParams &s) { s.SecurityModel = 1; }, -411},
        {"out-of-range level and protocols",
         [](VtSNMPSecurityParams &s) {
             s.SecurityLevel = 99;
             s.AuthProtocol = 77;
             s.PrivProtocol = 55;
         },
         -312},
    };
    for (const RefusedSend &c : cases) {
        SCOPED_TRACE(c.name);
        Use(kAllVersions[1]);
        if (std::string(c.name).find("community") == std::string::npos)
            UseUser(vt_test::kSimUserMd5Des);
        c.change(VtSNMPSecurity);
        ExpectRefusedOnce(c, false);
        ExpectRefusedOnce(c, true);
    }
    EXPECT_TRUE(Switch->setRecord().empty());
    // The session still works for a sound request afterwards.
    Use(kAllVersions[1]);
    VtSNMPRequest request;
    request.VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
    EXPECT_FALSE(request.GetSync(true));
    EXPECT_EQ(request.VarList.Item(1)->Value, "switch-lab-1");
}

namespace {

// Tables that end their agent's MIB, with columns that end early: the walk reads every
// row over v1 as over v2c, and as snmpwalk shows each column.
const std::string kEndEntry = "1.3.6.1.4.1.32473.99.7.1";

struct MibEndTable {
    const char *Name;
    vt_test::MibAgent::Objects Objects;
    std::vector<std::string> Columns;  // after the index column (kEndEntry.1)
    std::vector<Row> Expected;
};

vt_test::MibAgent::Objects Column(int column, int first, int last, const std::string &prefix)
{
    vt_test::MibAgent::Objects objects;
    for (int r = first; r <= last; ++r)
        objects.emplace_back(kEndEntry + "." + std::to_string(column) + "." + std::to_string(r),
                             vt_test::CraftedAgent::OctetString(prefix + std::to_string(r)));
    return objects;
}

vt_test::MibAgent::Objects Join(std::vector<vt_test::MibAgent::Objects> parts)
{
    // An object before the table, so that the MIB does not start with it.
    vt_test::MibAgent::Objects all = {
        {"1.3.6.1.2.1.1.1.0", vt_test::CraftedAgent::OctetString("crafted agent")}};
    for (const auto &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

std::vector<MibEndTable> MibEndTables()
{
    std::vector<MibEndTable> tables;
    // A sparse table: A in rows 1-8, B empty, C in row 8 only.
    {
        MibEndTable t{"sparse, B empty, C in the last row only",
                      Join({Column(2, 1, 8, "a"), Column(4, 8, 8, "c")}),
                      {kEndEntry + ".2", kEndEntry + ".3", kEndEntry + ".4"},
                      {}};
        for (int r = 1; r <= 8; ++r)
            t.Expected.push_back({std::to_string(r), "a" + std::to_string(r), "(NOTDONE)", r == 8 ? "c8" : "(NOTDONE)"});
        tables.push_back(t);
    }
    // The last column of the last table ends before the others.
    {
        MibEndTable t{"the MIB's last column ends first", Join({Column(2, 1, 6, "a"), Column(3, 1, 2, "c")}),
                      {kEndEntry + ".2", kEndEntry + ".3"}, {}};
        for (int r = 1; r <= 6; ++r)
            t.Expected.push_back({std::to_string(r), "a" + std::to_string(r), r <= 2 ? "c" + std::to_string(r)
                                                                                  : std::string("(NOTDONE)")});
        tables.push_back(t);
    }
    // Three columns that end one after the other, the first one first.
    {
        MibEndTable t{"columns ending one after the other",
                      Join({Column(2, 1, 2, "a"), Column(3, 1, 4, "b"), Column(4, 1, 3, "c")}),
                      {kEndEntry + ".2", kEndEntry + ".3", kEndEntry + ".4"}, {}};
        for (int r = 1; r <= 4; ++r) {
            const std::string n = std::to_string(r);
            t.Expected.push_back({n, r <= 2 ? "a" + n : "(NOTDONE)", "b" + n, r <= 3 ? "c" + n : "(NOTDONE)"});
        }
        tables.push_back(t);
    }
    // An empty table at the end of the MIB.
    tables.push_back({"empty", Join({}), {kEndEntry + ".2", kEndEntry + ".3"}, {}});
    return tables;
}

std::vector<VtSNMPVarDesc> Descs(const MibEndTable &t)
{
    static std::vector<std::string> names = {"Row", "A", "B", "C", "D"};
    static const std::string index = kEndEntry + ".1";
    std::vector<VtSNMPVarDesc> descs;
    descs.push_back({index.c_str(), "Row", 2, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
    for (size_t i = 0; i < t.Columns.size(); ++i)
        descs.push_back(
            {t.Columns[i].c_str(), names[i + 1].c_str(), 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
    descs.push_back(End);
    return descs;
}

// What snmpwalk shows of each column: suffix -> value; the same read from walked rows,
// leaving out cells without a value.
using ColumnWalk = std::vector<std::pair<std::string, std::string>>;

ColumnWalk ColumnOf(const std::vector<Row> &rows, size_t column)
{
    ColumnWalk cells;
    for (const Row &row : rows)
        if (!row[column].empty() && row[column] != "(NOTDONE)")
            cells.emplace_back(row[0], row[column]);
    return cells;
}

// Every binding of every step the walk sent asks inside a column of its own: an ended
// column goes on asking inside itself, never from where another column is.
void ExpectStepsInsideTheirColumns(const std::vector<vt_test::CraftedAgent::Request> &steps,
                                   const std::vector<std::string> &columns)
{
    for (const auto &step : steps) {
        int previous = -1;
        for (const std::string &oid : step.oids) {
            int column = -1;
            for (size_t c = 0; c < columns.size(); ++c)
                if (oid == columns[c] || oid.compare(0, columns[c].size() + 1, columns[c] + ".") == 0)
                    column = static_cast<int>(c);
            EXPECT_GT(column, previous) << oid << " in a step of " << step.oids.size();
            previous = column;
        }
    }
}

}  // namespace

TEST(EngineMibEnd, TableEndingTheMibReadsEveryRowOverV1AndV2c)
{
    VtSNMPStartSession(TempFolder());
    for (const MibEndTable &t : MibEndTables()) {
        SCOPED_TRACE(t.Name);
        vt_test::MibAgent agent(t.Objects);
        const std::vector<VtSNMPVarDesc> descs = Descs(t);
        for (uint8_t version : {SnmpVersion1, SnmpVersion2c}) {
            SCOPED_TRACE(version == SnmpVersion1 ? "v1" : "v2c");
            // snmpwalk shows each column so.
            for (size_t c = 0; c < t.Columns.size(); ++c)
                EXPECT_EQ(SnmpWalk(agent.endpoint(), version == SnmpVersion1 ? "1" : "2c", t.Columns[c]),
                          ColumnOf(t.Expected, c + 1))
                    << t.Columns[c];
            for (bool async : {false, true}) {
                SCOPED_TRACE(async ? "async" : "sync");
                VtSNMPRequest request;
                request.Address = "127.0.0.1";
                request.Port = static_cast<uint16_t>(agent.port());
                request.Version = version;
                request.ReadCommunity = vt_test::kSimReadCommunity;
                request.VarList = VtSNMPVarList(descs.data(), MVT_FMV, 1);
                const size_t before = agent.received().size();
                if (!async) {
                    std::vector<Row> rows;
                    EXPECT_EQ(Raised([&] { rows = WalkSync(request); }), 0);
                    EXPECT_EQ(rows, t.Expected);
                } else {
                    VtSNMPError last;
                    EXPECT_EQ(WalkAsync(request, last), t.Expected);
                    EXPECT_EQ(last.Code, 0);
                    EXPECT_EQ(last.Message, "(VtSNMP++) Ok!");
                    EXPECT_EQ(last.Done, 1);
                }
                const auto all = agent.received();
                ExpectStepsInsideTheirColumns({all.begin() + static_cast<long>(before), all.end()}, t.Columns);
            }
        }
    }
}

// A device without a route to it: the library's send fails at once. Run in a child
// process inside a network namespace of its own, which has no route anywhere.
TEST(EngineUnreachable, SendWithoutARouteIsRefusedOnce)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        auto report = [&](const std::string &text, int code) {
            if (write(fds[1], text.data(), text.size()) < 0)
                code = 3;
            _exit(code);
        };
        if (unshare(CLONE_NEWNET) != 0)
            report(std::string("cannot make a network namespace: ") + strerror(errno), 77);
        if (!VtSNMPSession) {
            int status = -1;
            VtSNMPSession = new Snmp(status);
        }
        std::ostringstream out;
        bool sound = true;
        for (bool set : {false, true}) {
            VtSNMPRequest request;
            request.Address = "192.0.2.1";
            request.Port = 161;
            request.Version = SnmpVersion2c;
            request.ReadCommunity = request.WriteCommunity = "public";
            request.VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
            Completion done;
            int code = 0;
            try {
                if (set)
                    request.SetAsync(&Completion::Done, &done, "");
                else
                    request.GetAsync(&Completion::Done, &done, true);
            } catch (const VtException &e) {
                code = e.HelpContext;
            }
            auto start = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500)) {
                SNMPProcessPendingEvents();
                usleep(1000);
            }
            out << (set ? "set" : "get") << ": code " << code << ", completions " << done.Calls << ", outstanding "
                << request.Outstanding << ", pending " << VtSNMPSession->pending() << "\n";
            sound = sound && code == -422 && done.Calls == 0 && request.Outstanding == 0 &&
                    VtSNMPSession->pending() == 0;
        }
        report(out.str(), sound ? 0 : 1);
    }
    close(fds[1]);
    std::string text;
    char buf[512];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        text.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << text;
    ASSERT_TRUE(WIFEXITED(status)) << "the child died: " << text;
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
}

namespace {

// The device's address, on an interface of this process's network namespace of its own:
// an alias of the loopback interface whose address goes away when the alias is set down,
// and its route with it.
constexpr const char *kAliasName = "lo:9";
constexpr const char *kAliasAddress = "10.254.0.1";

bool SetInterfaceUp(const char *name, bool up)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return false;
    ifreq ifr{};
    std::strncpy(ifr.ifr_name, name, IFNAMSIZ - 1);
    bool ok = ioctl(fd, SIOCGIFFLAGS, &ifr) == 0;
    if (ok) {
        if (up)
            ifr.ifr_flags = static_cast<short>(ifr.ifr_flags | IFF_UP);
        else
            ifr.ifr_flags = static_cast<short>(ifr.ifr_flags & ~IFF_UP);
        ok = ioctl(fd, SIOCSIFFLAGS, &ifr) == 0;
    }
    close(fd);
    return ok;
}

bool AddAlias()
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return false;
    ifreq ifr{};
    std::strncpy(ifr.ifr_name, kAliasName, IFNAMSIZ - 1);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    inet_pton(AF_INET, kAliasAddress, &addr.sin_addr);
    std::memcpy(&ifr.ifr_addr, &addr, sizeof addr);
    const bool ok = ioctl(fd, SIOCSIFADDR, &ifr) == 0;
    close(fd);
    return ok && SetInterfaceUp(kAliasName, true);
}

// Leaks are looked for in a child started afresh with leak detection on (the test
// binaries run with it off); it reports what it saw on stdout.
constexpr const char *kLostInterfaceChild = "VT_LOST_INTERFACE_CHILD";

int LostInterfaceChild()
{
    if (unshare(CLONE_NEWNET) != 0) {
        std::printf("cannot make a network namespace: %s\n", strerror(errno));
        return 77;
    }
    if (!SetInterfaceUp("lo", true)) {
        std::printf("cannot set the loopback interface up: %s\n", strerror(errno));
        return 77;
    }
    const vt_test::ProductTimeouts own;
    bool sound = true;
    {
        int status = -1;
        auto session = std::make_unique<Snmp>(status);
        VtSNMPSession = session.get();
        const char *const kinds[] = {"get", "set", "sync get", "get after the address went"};
        for (int kind = 0; kind < 4; ++kind) {
            if (!AddAlias()) {
                std::printf("cannot give the loopback interface an alias: %s\n", strerror(errno));
                return 77;
            }
            if (kind == 3)
                SetInterfaceUp(kAliasName, false);
            // Nothing answers there: the request is still in flight when the address goes,
            // and its retry cannot leave.
            VtSNMPRequest request;
            request.Address = kAliasAddress;
            request.Port = 161;
            request.Version = SnmpVersion2c;
            request.ReadCommunity = request.WriteCommunity = "public";
            request.Timeout = 20;
            request.Retries = 2;
            request.VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
            Completion done;
            int code = 0;
            std::thread lose;
            try {
                if (kind == 1) {
                    request.SetAsync(&Completion::Done, &done, "");
                } else if (kind == 2) {
                    lose = std::thread([] {
                        usleep(50000);
                        SetInterfaceUp(kAliasName, false);
                    });
                    request.GetSync(true);
                } else {
                    request.GetAsync(&Completion::Done, &done, true);
                }
            } catch (const VtException &e) {
                code = e.HelpContext;
            }
            if (lose.joinable())
                lose.join();
            if (kind < 2) {
                usleep(50000);
                SetInterfaceUp(kAliasName, false);
                const auto start = std::chrono::steady_clock::now();
                while (done.Calls == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
                    session->process_pending_events();
                    usleep(1000);
                }
                code = done.Error.Code;
            }
            // The failure is the send's, not a time-out: the retry found no way out.
            const int calls = kind < 2 ? 1 : 0;
            std::printf("%s: code %d, completions %d, outstanding %d\n", kinds[kind], code, done.Calls,
                        request.Outstanding);
            sound = sound && code == -422 && done.Calls == calls && request.Outstanding == 0;
        }
        // What the library still holds goes with the session.
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(700)) {
            session->process_pending_events();
            usleep(1000);
        }
        std::printf("pending %d\n", session->pending());
        sound = sound && session->pending() == 0;
        VtSNMPSession = nullptr;
    }
#ifdef VT_LEAK_CHECK
    std::fflush(stdout);
    if (__lsan_do_recoverable_leak_check() != 0) {
        std::printf("leaks found\n");
        sound = false;
    }
#endif
    std::fflush(stdout);
    return sound ? 0 : 1;
}

}  // namespace

// The interface to the device goes away with requests in flight: each completes once
// with a failure, and nothing the library was given stays behind (looked for under the
// leak checker of the sanitized build).
TEST(EngineUnreachable, LostInterfaceWithARequestInFlightLeavesNothingBehind)
{
    if (std::getenv(kLostInterfaceChild)) {
        std::fflush(stdout);
        _exit(LostInterfaceChild());
    }
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        close(fds[0]);
        close(fds[1]);
        setenv(kLostInterfaceChild, "1", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=1", 1);
        execl("/proc/self/exe", "/proc/self/exe",
              "--gtest_filter=EngineUnreachable.LostInterfaceWithARequestInFlightLeavesNothingBehind",
              static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        text.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << text;
    ASSERT_TRUE(WIFEXITED(status)) << "the child died: " << text;
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
}
