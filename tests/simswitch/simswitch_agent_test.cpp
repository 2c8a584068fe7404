// The simulated switch checked with Debian's own SNMP tools, so that a fault in
// it cannot hide behind the same fault in our client.
#include "support/SimSwitch.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using vt_test::SimSetRecord;
using vt_test::SimSwitch;

namespace {

const char* const kSysDescr = "1.3.6.1.2.1.1.1.0";
const char* const kSysName = "1.3.6.1.2.1.1.5.0";
const char* const kIfDescr = "1.3.6.1.2.1.2.2.1.2";
const char* const kIfAdminStatus3 = "1.3.6.1.2.1.2.2.1.7.3";
const char* const kIfAlias3 = "1.3.6.1.2.1.31.1.1.1.18.3";
const char* const kVlanEntry = "1.3.6.1.2.1.17.7.1.4.3.1";
const char* const kMcastEntry = "1.3.6.1.4.1.32473.11.70.9.2.15.1.1";
const char* const kLedObject = "1.3.6.1.4.1.32473.11.70.9.2.1.1.6.0";

struct Result {
    int status = -1;
    std::string out;   // stdout and stderr together
};

// Runs a tool without a shell; its arguments are never re-parsed.
Result run(const std::vector<std::string>& args)
{
    int pipeFd[2];
    if (pipe(pipeFd) != 0)
        return {};
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], 1);
        dup2(pipeFd[1], 2);
        close(pipeFd[0]);
        close(pipeFd[1]);
        // No MIB files: numeric output and no warnings about missing modules.
        setenv("MIBS", "", 1);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFd[1]);
    Result r;
    char buf[4096];
    ssize_t n;
    while ((n = read(pipeFd[0], buf, sizeof buf)) > 0)
        r.out.append(buf, static_cast<size_t>(n));
    close(pipeFd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Common options: numeric OIDs, no MIBs, a time-out a loaded machine still meets (a test
// about time-outs passes a short one against a silent agent).
std::vector<std::string> tool(const std::string& name, const SimSwitch& sw,
                              const std::vector<std::string>& auth, const std::string& timeout = "10")
{
    std::vector<std::string> args{name, "-m", "", "-On", "-t", timeout, "-r", "1"};
    args.insert(args.end(), auth.begin(), auth.end());
    args.push_back(sw.endpoint());
    return args;
}

std::vector<std::string> v2(const char* community)
{
    return {"-v2c", "-c", community};
}

std::vector<std::string> v3(const vt_test::SimSwitchV3User& u, const char* authPassword = nullptr)
{
    std::vector<std::string> args{"-v3", "-u", u.name, "-a", u.authProtocol, "-A",
                                  authPassword ? authPassword : u.authPassword};
    if (u.privProtocol) {
        args.insert(args.end(), {"-l", "authPriv", "-x", u.privProtocol, "-X", u.privPassword});
    } else {
        args.insert(args.end(), {"-l", "authNoPriv"});
    }
    return args;
}

Result get(const SimSwitch& sw, const std::vector<std::string>& auth, const std::vector<std::string>& oids,
           const std::string& timeout = "10")
{
    auto args = tool("snmpget", sw, auth, timeout);
    args.insert(args.end(), oids.begin(), oids.end());
    return run(args);
}

// varbinds: oid, type letter, value, ...
Result set(const SimSwitch& sw, const std::vector<std::string>& auth, const std::vector<std::string>& varbinds)
{
    auto args = tool("snmpset", sw, auth);
    args.insert(args.end(), varbinds.begin(), varbinds.end());
    return run(args);
}

std::string hex(const std::string& text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

std::vector<unsigned long> parseOid(const std::string& text)
{
    std::vector<unsigned long> parts;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, '.'))
        if (!part.empty())
            parts.push_back(std::stoul(part));
    return parts;
}

// The OIDs of a walk's output lines (".1.3... = TYPE: value"), in order; a v2c
// walk ends with an endOfMibView line that repeats the last OID.
std::vector<std::vector<unsigned long>> walkedOids(const std::string& out)
{
    std::vector<std::vector<unsigned long>> oids;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(".1.", 0) == 0 && line.find("No more variables") == std::string::npos)
            oids.push_back(parseOid(line.substr(0, line.find(' '))));
    return oids;
}

class SimSwitchTest : public ::testing::Test {
protected:
    SimSwitch sw{"standalone"};
};

// ---------------------------------------------------------------------------
// Every security model the switch offers reads the same object; wrong
// credentials get no data.

struct AccessCase {
    const char* name;
    std::vector<std::string> auth;
    bool answers;
};

TEST_F(SimSwitchTest, ReadsWithEveryVersionAndUser)
{
    const AccessCase cases[] = {
        {"v1 read community", {"-v1", "-c", "public"}, true},
        {"v2c read community", v2("public"), true},
        {"v2c write community", v2("private"), true},
        {"v3 MD5+DES", v3(vt_test::kSimUserMd5Des), true},
        {"v3 SHA+DES", v3(vt_test::kSimUserShaDes), true},
        {"v3 MD5 authNoPriv", v3(vt_test::kSimUserMd5Auth), true},
        {"v2c unknown community", v2("nobody"), false},
        {"v3 wrong auth password", v3(vt_test::kSimUserShaDes, "notThePassword"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Result r = get(sw, c.auth, {kSysName}, c.answers ? "10" : "0.3");
        if (c.answers) {
            EXPECT_EQ(r.status, 0) << r.out;
            EXPECT_NE(r.out.find("STRING: \"switch-lab-1\""), std::string::npos) << r.out;
        } else {
            EXPECT_NE(r.status, 0) << r.out;
            EXPECT_EQ(r.out.find("switch-lab-1"), std::string::npos) << r.out;
        }
    }
}

TEST_F(SimSwitchTest, WalkIsInStrictOidOrderAndCoversEverySubtree)
{
    // snmpwalk with v1 steps by GET-NEXT, v2c by GET-BULK: both must see one order.
    for (const auto& auth : {std::vector<std::string>{"-v1", "-c", "public"}, v2("public")}) {
        auto args = tool("snmpwalk", sw, auth);
        args.push_back("1.3.6.1");
        Result r = run(args);
        ASSERT_EQ(r.status, 0) << r.out;
        auto oids = walkedOids(r.out);
        ASSERT_GT(oids.size(), 300u);
        for (size_t i = 1; i < oids.size(); ++i)
            ASSERT_LT(oids[i - 1], oids[i]) << "walk out of order at line " << i;
        for (const char* subtree : {".1.3.6.1.2.1.1.1.0 ", ".1.3.6.1.2.1.2.2.1.2.12 ",
                                    ".1.3.6.1.2.1.16.1.1.1.21.1 ", ".1.3.6.1.2.1.17.1.4.1.2.1 ",
                                    ".1.3.6.1.2.1.31.1.1.1.1.1 ", ".1.3.6.1.4.1.32473.12.11.1.2.0 "})
            EXPECT_NE(r.out.find(subtree), std::string::npos) << subtree;
        // IF-MIB comes from the profile, not from the host's interfaces.
        EXPECT_EQ(r.out.find(".1.3.6.1.2.1.2.2.1.2.13 "), std::string::npos);
    }
}

TEST_F(SimSwitchTest, AcceptedSetReachesRecordAndValue)
{
    Result r = set(sw, v2("private"), {kSysName, "s", "lab 2"});
    ASSERT_EQ(r.status, 0) << r.out;
    auto record = sw.setRecord();
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].oid, kSysName);
    EXPECT_EQ(record[0].type, "octet");
    EXPECT_EQ(record[0].value, hex("lab 2"));
    EXPECT_EQ(record[0].bytes(), "lab 2");

    ASSERT_EQ(set(sw, v3(vt_test::kSimUserMd5Des), {kIfAdminStatus3, "i", "2"}).status, 0);
    record = sw.setRecord();
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[1].oid, kIfAdminStatus3);
    EXPECT_EQ(record[1].type, "integer");
    EXPECT_EQ(record[1].value, "2");

    r = get(sw, v2("public"), {kSysName, kIfAdminStatus3});
    EXPECT_NE(r.out.find("STRING: \"lab 2\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("INTEGER: 2"), std::string::npos) << r.out;

    sw.clearSetRecord();
    EXPECT_TRUE(sw.setRecord().empty());
}

TEST_F(SimSwitchTest, SetOfBinaryOctetsIsRecordedExactly)
{
    // Non-printable octets travel another way through snmpd than text.
    ASSERT_EQ(set(sw, v2("private"), {kIfAlias3, "x", "00FF0A20"}).status, 0);
    auto record = sw.setRecord();
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].value, "00FF0A20");
    EXPECT_EQ(record[0].bytes(), std::string("\x00\xff\x0a\x20", 4));
    ASSERT_EQ(set(sw, v2("private"), {kIfAlias3, "s", ""}).status, 0);
    EXPECT_EQ(sw.setRecord().at(1).value, "");
}

// ---------------------------------------------------------------------------
// Refused SETs: the error a real agent gives, and nothing reaches the device.

struct RefusalCase {
    const char* name;
    std::vector<std::string> auth;
    std::vector<std::string> varbind;
    const char* error;
    const char* recorded;   // the refusal in the SET record; nullptr: snmpd refuses it alone
};

TEST_F(SimSwitchTest, RefusesBadSetsLikeARealAgent)
{
    const std::string longAlias(65, 'a');
    const RefusalCase cases[] = {
        {"integer into a string", v2("private"), {kSysName, "i", "5"}, "wrongType", "wrong-type"},
        {"gauge into an integer", v2("private"), {kIfAdminStatus3, "u", "1"}, "wrongType", "wrong-type"},
        {"read-only object", v2("private"), {kSysDescr, "s", "x"}, "notWritable", "not-writable"},
        {"value outside its enumeration", v2("private"), {kIfAdminStatus3, "i", "9"}, "wrongValue",
         "wrong-value"},
        {"string too long", v2("private"), {kIfAlias3, "s", longAlias}, "wrongLength", "wrong-length"},
        {"absent row of a fixed table", v2("private"), {"1.3.6.1.2.1.2.2.1.7.99", "i", "1"}, "notWritable",
         nullptr},
        {"read community", v2("public"), {kSysName, "s", "x"}, "noAccess", nullptr},
        {"v1 wrong type", {"-v1", "-c", "private"}, {kSysName, "i", "5"}, "badValue", "wrong-type"},
        {"createAndGo on an existing row", v2("private"),
         {std::string(kVlanEntry) + ".5.1", "i", "4"}, "inconsistentValue", "inconsistent-value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = sw.fullSetRecord().size();
        Result r = set(sw, c.auth, c.varbind);
        EXPECT_NE(r.status, 0) << r.out;
        EXPECT_NE(r.out.find(c.error), std::string::npos) << r.out;
        // A varbind the switch refused is in its record with the refusal; one snmpd refused
        // never reached it.
        const auto record = sw.fullSetRecord();
        ASSERT_EQ(record.size(), before + (c.recorded ? 1 : 0));
        if (c.recorded) {
            EXPECT_EQ(record.back().oid, c.varbind[0]);
            EXPECT_EQ(record.back().refusal, c.recorded);
        }
    }
    EXPECT_EQ(sw.fullSetRecord().at(4).value, hex(longAlias));
    EXPECT_EQ(sw.fullSetRecord().at(4).bytes(), longAlias);
    // Nothing the switch took.
    EXPECT_TRUE(sw.setRecord().empty());
    Result r = get(sw, v2("public"), {kSysName, kIfAdminStatus3});
    EXPECT_NE(r.out.find("\"switch-lab-1\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("INTEGER: 1"), std::string::npos) << r.out;
}

// ---------------------------------------------------------------------------
// Row creation and removal.

TEST_F(SimSwitchTest, CreateAndGoThenDestroyRoundTrip)
{
    const std::string name = std::string(kVlanEntry) + ".1.10";
    const std::string egress = std::string(kVlanEntry) + ".2.10";
    const std::string status = std::string(kVlanEntry) + ".5.10";

    // Absent but creatable: a GET still says there is no such instance.
    Result r = get(sw, v2("public"), {name, status});
    EXPECT_EQ(r.out.find("STRING"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("No Such Instance"), std::string::npos) << r.out;

    // A column value in the same SET as createAndGo lands in the new row;
    // the others get their defaults.
    r = set(sw, v2("private"), {name, "s", "sales", status, "i", "4"});
    ASSERT_EQ(r.status, 0) << r.out;
    r = get(sw, v2("public"), {name, egress, status});
    EXPECT_NE(r.out.find("STRING: \"sales\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(egress + " = Hex-STRING: 00 00"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(status + " = INTEGER: 1"), std::string::npos) << r.out;

    // Creating it again is refused; destroy removes every column.
    r = set(sw, v2("private"), {status, "i", "4"});
    EXPECT_NE(r.out.find("inconsistentValue"), std::string::npos) << r.out;
    ASSERT_EQ(set(sw, v2("private"), {status, "i", "6"}).status, 0);
    auto args = tool("snmpwalk", sw, v2("public"));
    args.push_back(kVlanEntry);
    r = run(args);
    EXPECT_EQ(r.out.find(".10 = "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(std::string(".") + kVlanEntry + ".5.1 = INTEGER: 1"), std::string::npos) << r.out;

    auto record = sw.setRecord();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].oid, name);
    EXPECT_EQ(record[1].oid, status);
    EXPECT_EQ(record[1].value, "4");
    EXPECT_EQ(record[2].value, "6");
}

TEST_F(SimSwitchTest, StateTableValidCreatesAndInvalidRemoves)
{
    const std::string head = std::string(kMcastEntry) + ".2.5";
    const std::string access = std::string(kMcastEntry) + ".4.5";
    const std::string state = std::string(kMcastEntry) + ".6.5";
    Result r = set(sw, v2("private"), {head, "a", "224.5.5.5", state, "i", "1"});
    ASSERT_EQ(r.status, 0) << r.out;
    r = get(sw, v2("public"), {head, access, state});
    EXPECT_NE(r.out.find("IpAddress: 224.5.5.5"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(access + " = INTEGER: 0"), std::string::npos) << r.out;

    ASSERT_EQ(set(sw, v2("private"), {state, "i", "2"}).status, 0);
    r = get(sw, v2("public"), {head});
    EXPECT_NE(r.out.find("No Such Instance"), std::string::npos) << r.out;
    // The rows that were there stay.
    r = get(sw, v2("public"), {std::string(kMcastEntry) + ".2.1"});
    EXPECT_NE(r.out.find("IpAddress: 224.1.1.1"), std::string::npos) << r.out;
}

// A SET that the switch refuses in any varbind changes nothing, as a device's: snmpd hands
// the varbinds to the backends one by one, so the varbinds before the refused one (and after
// it) are undone. The SET record keeps what reached the backend.
struct WholeSetCase {
    const char* name;
    std::vector<std::string> varbinds;   // the SET's
    const char* error;
    std::vector<std::string> unchanged;  // each read back with a GET: oid, expected text
};

TEST_F(SimSwitchTest, RefusedSetChangesNoVarbind)
{
    const char* const kSysContact = "1.3.6.1.2.1.1.4.0";
    const char* const kSysLocation = "1.3.6.1.2.1.1.6.0";
    const std::string vlanName = std::string(kVlanEntry) + ".1.10";
    const std::string vlanStatus = std::string(kVlanEntry) + ".5.10";
    const std::string vlan1Name = std::string(kVlanEntry) + ".1.1";
    const WholeSetCase cases[] = {
        {"second read-only", {kSysContact, "s", "x", kSysDescr, "s", "y"}, "notWritable",
         {kSysContact, "\"Network Operations\""}},
        {"second of the wrong type", {kSysName, "s", "x", kSysLocation, "i", "3"}, "wrongType",
         {kSysName, "\"switch-lab-1\"", kSysLocation, "\"Rack 4, Room 2\""}},
        {"second in another subtree", {kSysName, "s", "x", kIfAdminStatus3, "i", "9"}, "wrongValue",
         {kSysName, "\"switch-lab-1\"", kIfAdminStatus3, "INTEGER: 1"}},
        {"first refused, second valid", {kIfAdminStatus3, "i", "9", kSysName, "s", "x"}, "wrongValue",
         {kSysName, "\"switch-lab-1\""}},
        {"a created row", {vlanName, "s", "sales", vlanStatus, "i", "4", kSysDescr, "s", "y"},
         "notWritable", {vlanName, "No Such Instance", vlanStatus, "No Such Instance"}},
        {"a removed row", {vlan1Name, "s", "renamed", std::string(kVlanEntry) + ".5.1", "i", "6",
                           kSysName, "i", "1"},
         "wrongType", {vlan1Name, "STRING: \"default\"", std::string(kVlanEntry) + ".5.1", "INTEGER: 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Result r = set(sw, v2("private"), c.varbinds);
        EXPECT_NE(r.status, 0) << r.out;
        EXPECT_NE(r.out.find(c.error), std::string::npos) << r.out;
        for (size_t i = 0; i + 1 < c.unchanged.size(); i += 2) {
            r = get(sw, v2("public"), {c.unchanged[i]});
            EXPECT_NE(r.out.find(c.unchanged[i + 1]), std::string::npos) << r.out;
        }
    }
    // A varbind failed with genErr by the test, and the same over SNMPv3, whose requests only
    // the agent reads.
    sw.genErrSubtree("1.3.6.1.2.1.31");
    Result r = set(sw, v2("private"), {kSysName, "s", "x", kIfAlias3, "s", "y"});
    EXPECT_NE(r.out.find("genErr"), std::string::npos) << r.out;
    sw.clearFaults();
    r = set(sw, v3(vt_test::kSimUserMd5Des), {kSysName, "s", "x", kSysDescr, "s", "y"});
    EXPECT_NE(r.out.find("notWritable"), std::string::npos) << r.out;
    r = get(sw, v2("public"), {kSysName});
    EXPECT_NE(r.out.find("\"switch-lab-1\""), std::string::npos) << r.out;

    // What reached the backend is still recorded; a SET taken whole afterwards is kept.
    auto record = sw.setRecord();
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record[0].oid, kSysContact);
    ASSERT_EQ(set(sw, v2("private"), {kSysName, "s", "kept", kSysContact, "s", "kept too"}).status, 0);
    r = get(sw, v2("public"), {kSysName, kSysContact});
    EXPECT_NE(r.out.find("\"kept\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"kept too\""), std::string::npos) << r.out;
}

TEST_F(SimSwitchTest, SetRequestsAreKeptWholeAndInOrder)
{
    // Two varbinds in one request, then one alone, then one the agent refuses, then SNMPv3.
    ASSERT_EQ(set(sw, v2("private"), {kSysName, "s", "first", kIfAdminStatus3, "i", "2"}).status, 0);
    ASSERT_EQ(set(sw, {"-v1", "-c", "private"}, {kIfAlias3, "x", "00FF"}).status, 0);
    sw.genErrSubtree("1.3.6.1.2.1.1");
    EXPECT_NE(set(sw, v2("private"), {kSysName, "s", "refused"}).status, 0);
    sw.clearFaults();
    ASSERT_EQ(set(sw, v3(vt_test::kSimUserMd5Des), {kSysName, "s", "over v3"}).status, 0);

    const auto requests = sw.setRequests();
    ASSERT_EQ(requests.size(), 3u);
    ASSERT_EQ(requests[0].varbinds.size(), 2u);
    EXPECT_EQ(requests[0].community, "private");
    EXPECT_EQ(requests[0].varbinds[0].oid, kSysName);
    EXPECT_EQ(requests[0].varbinds[0].type, "octet");
    EXPECT_EQ(requests[0].varbinds[0].bytes(), "first");
    EXPECT_EQ(requests[0].varbinds[1].oid, kIfAdminStatus3);
    EXPECT_EQ(requests[0].varbinds[1].type, "integer");
    EXPECT_EQ(requests[0].varbinds[1].value, "2");
    ASSERT_EQ(requests[1].varbinds.size(), 1u);
    EXPECT_EQ(requests[1].varbinds[0].oid, kIfAlias3);
    EXPECT_EQ(requests[1].varbinds[0].value, "00FF");
    ASSERT_EQ(requests[2].varbinds.size(), 1u);
    EXPECT_EQ(requests[2].varbinds[0].bytes(), "refused");   // received, though refused
    EXPECT_NE(requests[0].requestId, requests[1].requestId);
    // The varbind record holds what the agent accepted, v3 included; the full one the refused
    // varbind too, in its place.
    EXPECT_EQ(sw.setRecord().size(), 4u);
    const auto full = sw.fullSetRecord();
    ASSERT_EQ(full.size(), 5u);
    EXPECT_EQ(full[3].oid, kSysName);
    EXPECT_EQ(full[3].bytes(), "refused");
    EXPECT_EQ(full[3].refusal, "gen-error");
    EXPECT_EQ(full[4].refusal, "");

    sw.clearSetRecord();
    EXPECT_TRUE(sw.setRequests().empty());
    EXPECT_TRUE(sw.setRecord().empty());
}

// ---------------------------------------------------------------------------
// What a test changes while the agent runs.

TEST_F(SimSwitchTest, FaultsSwitchOnAndOff)
{
    const std::string port1 = std::string(kIfDescr) + ".1";

    sw.stallSubtree("1.3.6.1.2.1.2");
    Result r = get(sw, v2("public"), {port1}, "0.5");
    EXPECT_NE(r.out.find("Timeout"), std::string::npos) << r.out;
    sw.clearFaults();
    r = get(sw, v2("public"), {port1});
    EXPECT_NE(r.out.find("\"NX-812G Port 1\""), std::string::npos) << r.out;

    // A delay longer than the client waits is a time-out too.
    sw.setDelay(1500);
    r = run({"snmpget", "-m", "", "-On", "-t", "0.3", "-r", "0", "-v2c", "-c", "public", sw.endpoint(), kSysName});
    EXPECT_NE(r.out.find("Timeout"), std::string::npos) << r.out;
    sw.clearFaults();

    sw.genErrSubtree("1.3.6.1.2.1.1");
    r = set(sw, v2("private"), {kSysName, "s", "x"});
    EXPECT_NE(r.out.find("genErr"), std::string::npos) << r.out;
    EXPECT_TRUE(sw.setRecord().empty());
    r = get(sw, v2("public"), {kSysName});
    EXPECT_NE(r.out.find("\"switch-lab-1\""), std::string::npos) << r.out;
    sw.clearFaults();
    EXPECT_EQ(set(sw, v2("private"), {kSysName, "s", "x"}).status, 0);
}

TEST_F(SimSwitchTest, TestChangesValuesWhileRunning)
{
    Result r = get(sw, v2("public"), {kLedObject});
    ASSERT_EQ(r.status, 0) << r.out;
    sw.setValue(kLedObject, "octet", "01 02 03");
    r = get(sw, v2("public"), {kLedObject});
    EXPECT_NE(r.out.find("Hex-STRING: 01 02 03"), std::string::npos) << r.out;

    // A row appears, then goes.
    sw.setValue(std::string(kIfDescr) + ".13", "string", "NX-812G Port 13");
    r = get(sw, v2("public"), {std::string(kIfDescr) + ".13"});
    EXPECT_NE(r.out.find("\"NX-812G Port 13\""), std::string::npos) << r.out;
    sw.removeSubtree(std::string(kIfDescr) + ".13");
    r = get(sw, v2("public"), {std::string(kIfDescr) + ".13"});
    EXPECT_NE(r.out.find("No Such Instance"), std::string::npos) << r.out;
    // Nothing a test does by hand is in the SET record.
    EXPECT_TRUE(sw.setRecord().empty());
}

// ---------------------------------------------------------------------------
// Start and stop.

TEST(SimSwitchStart, StackProfileHasUnitsOneAndThree)
{
    SimSwitch stack("stack2");
    auto args = tool("snmpwalk", stack, v2("public"));
    args.push_back("1.3.6.1.4.1.32473.12.11.1.9.4.1.1");
    Result r = run(args);
    EXPECT_NE(r.out.find(".1.1 = INTEGER: 1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(".1.3 = INTEGER: 3"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(".1.2 = "), std::string::npos) << r.out;
    r = get(stack, v2("public"), {"1.3.6.1.4.1.32473.12.11.1.2.0"});
    EXPECT_NE(r.out.find("INTEGER: 1"), std::string::npos) << r.out;
}

TEST(SimSwitchStart, MalformedProfileLineNamesFileAndLine)
{
    char path[] = "/tmp/simswitch-profile-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        std::ofstream out(path);
        out << "# a profile\n1.3.6.1.2.1.1.1.0 string fine\n1.3.6.1.2.1.1.3.0 timeticks soon\n";
    }
    try {
        SimSwitch broken(path);
        ADD_FAILURE() << "a malformed profile started";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(std::string(path) + ":3:"), std::string::npos) << e.what();
    }
    unlink(path);
}

TEST(SimSwitchStart, PortInUseIsAClearErrorNotAHang)
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    char dir[] = "/tmp/simswitch-busy-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    Result r = run({"timeout", "60", "python3", SimSwitch::sourceDir() + "/tools/simswitch/simswitch.py",
                    "--profile", SimSwitch::profilePath("standalone"), "--dir", dir,
                    "--port", std::to_string(ntohs(addr.sin_port))});
    close(fd);
    EXPECT_EQ(r.status, 3) << r.out;
    EXPECT_NE(r.out.find("is in use"), std::string::npos) << r.out;
    std::filesystem::remove_all(dir);
}

// Objects whose syntax leaves their size or form open hold what the device gives them, so that
// a form shows them as it would the device's: a bit string of flags is one octet where other bit
// strings are port lists, some octet strings are port lists, others have their own size, and a
// number or text has the range or form the device takes.
TEST(SimSwitchStart, ObjectsHoldTheSizeAndFormOfTheDevice)
{
    struct Case {
        const char* what;
        const char* oid;
        int octets;          // an octet string of that many octets; -1 a port list; 0 see value
        const char* value;   // the value as snmpget prints it
    };
    const Case cases[] = {
        {"cipher suites", "1.3.6.1.4.1.32473.12.7.1.2.0", 1, nullptr},
        {"LACP actor admin state", "1.3.6.1.4.1.32473.12.4.1.2.1.1.20.1", 1, nullptr},
        {"time range days", "1.3.6.1.4.1.32473.12.50.3.1.1.2.4.98.101.116.97", 1, nullptr},
        {"bridge device capabilities", "1.3.6.1.2.1.17.6.1.1.1.0", 1, nullptr},
        {"current egress ports", "1.3.6.1.2.1.17.7.1.4.2.1.4.100.1", -1, nullptr},
        {"ACL user mask", "1.3.6.1.4.1.32473.12.9.3.2.1.14.1.1", 4, nullptr},
        {"ACL offset group", "1.3.6.1.4.1.32473.11.5.1.3.1.3.1", 16, nullptr},
        {"repeating summer time", "1.3.6.1.4.1.32473.12.10.12.3.0", 6, nullptr},
        {"annual summer time", "1.3.6.1.4.1.32473.12.10.12.5.0", 4, nullptr},
        {"summer time offset", "1.3.6.1.4.1.32473.12.10.12.2.0", 0, "60"},
        {"spanning tree max age", "1.3.6.1.4.1.32473.12.15.1.3.0", 0, "2000"},
        {"time range start", "1.3.6.1.4.1.32473.12.50.3.1.1.3.4.98.101.116.97", 0, "08:00:00"},
    };
    const struct {
        const char* name;
        int portListOctets;
    } profiles[] = {{"standalone", 8}, {"stack2", 96}};
    for (const auto& p : profiles) {
        SimSwitch sw(p.name);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(p.name) + ": " + c.what);
            auto args = tool("snmpget", sw, v2("public"));
            args.insert(args.end(), {c.octets ? "-Oqvx" : "-Oqv", c.oid});
            Result r = run(args);
            ASSERT_EQ(r.status, 0) << r.out;
            // One value, quoted when it is a string: "F0 00 ", "08:00:00", 2000.
            std::string value = r.out.substr(0, r.out.find_last_not_of(" \n") + 1);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            if (c.octets) {
                std::istringstream in(value);
                std::string octet;
                int count = 0;
                while (in >> octet)
                    ++count;
                EXPECT_EQ(count, c.octets < 0 ? p.portListOctets : c.octets) << value;
            } else {
                EXPECT_EQ(value, c.value);
            }
        }
    }
}

TEST(SimSwitchStart, AgentsRunSideBySideAndStopCompletely)
{
    SimSwitch a;
    SimSwitch b;
    EXPECT_NE(a.port(), b.port());
    ASSERT_EQ(set(a, v2("private"), {kSysName, "s", "only a"}).status, 0);
    EXPECT_EQ(a.setRecord().size(), 1u);
    EXPECT_TRUE(b.setRecord().empty());

    const pid_t pid = a.pid();
    const std::string folder = a.folder();
    a.stop();
    EXPECT_EQ(kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);   // reaped, not a zombie
    EXPECT_NE(access(folder.c_str(), F_OK), 0);
    Result r = get(b, v2("public"), {kSysName});
    EXPECT_NE(r.out.find("\"switch-lab-1\""), std::string::npos) << r.out;
}

}  // namespace
