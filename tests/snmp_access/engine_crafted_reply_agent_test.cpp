// Replies no sound agent sends, from a hand-made responder: the request engine must
// take them for the failures they are, in every mode.
#include "mib_catalogue/LedColourMap.h"
#include "platform/Application.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/VtSNMPRequest.h"
#include "snmp_access/VtSNMPRequest2Leds.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/CraftedAgent.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using vt_test::CraftedAgent;

namespace {

constexpr VtSNMPVarDesc End{nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

const VtSNMPVarDesc kSystem[] = {
    {"1.3.6.1.2.1.1.1", "Description", 76, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.1.5", "Name", 76, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};

std::string TempFolder()
{
    char pattern[] = "/tmp/vt-crafted-XXXXXX";
    const char *dir = mkdtemp(pattern);
    return dir ? dir : "";
}

bool PumpUntil(const std::function<bool()> &done, int limitMs = 20000)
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

struct Outcome {
    int Code = 0;
    std::string Message;
    std::string Value;  // item 1 after the call
};

const char *VersionName(uint8_t version)
{
    return version == SnmpVersion1 ? " v1" : version == SnmpVersion2c ? " v2c" : " v3";
}

// v3 goes as a user without authentication or privacy, whose messages can be crafted.
Outcome Exchange(bool set, bool async, uint16_t port, uint8_t version = SnmpVersion2c)
{
    VtSNMPRequest request;
    request.Address = "127.0.0.1";
    request.Port = port;
    request.Version = version;
    if (version == SnmpVersion3) {
        request.SecurityModel = SnmpSecurityModelUsm;
        request.SecurityLevel = SnmpSecurityLevelNoAuthNoPriv;
        request.SecurityName = "crafted";
        request.AuthProtocol = SnmpAuthProtocolNone;
        request.PrivProtocol = SnmpPrivProtocolNone;
    }
    request.Timeout = 300;
    request.VarList = VtSNMPVarList(kSystem, SVT_SV, 0);
    if (set)
        request.VarList.Item(1)->Value = "written";
    Outcome out;
    Completion done;
    try {
        if (set && async)
            request.SetAsync(&Completion::Done, &done, "");
        else if (set)
            request.SetSync("");
        else if (async)
            request.GetAsync(&Completion::Done, &done, true);
        else
            request.GetSync(true);
    } catch (const VtException &e) {
        out.Code = e.HelpContext;
        out.Message = e.Message;
    }
    if (async) {
        EXPECT_TRUE(PumpUntil([&] { return done.Calls > 0; }));
        out.Code = done.Error.Code;
        out.Message = done.Error.Message;
    }
    out.Value = request.VarList.Item(1)->Value;
    return out;
}

// How a reply's header travels: the version, request ID and error-index as the request's
// plus what is added, and every header INTEGER in at least width octets (zeros in front);
// the community (v3: the context engine ID and name) under stringTag; in v3 the message
// ID, maximum size and security model as sound plus what is added.
struct Header {
    long versionAdded = 0;
    long requestIdAdded = 0;
    size_t width = 0;
    uint8_t stringTag = 0x04;
    long errorIndexAdded = 0;
    std::array<long, 3> globalDataAdded = {};
};

const std::string kEngineId("\x80\x00\x1F\x88\x04" "crafted", 12);

std::string Describe(long errorStatus, const Header &h)
{
    std::string text = std::to_string(errorStatus) + " version+" + std::to_string(h.versionAdded) + " id+" +
                       std::to_string(h.requestIdAdded) + " width " + std::to_string(h.width) + " tag " +
                       std::to_string(h.stringTag) + " index+" + std::to_string(h.errorIndexAdded);
    for (long added : h.globalDataAdded)
        text += " " + std::to_string(added);
    return text;
}

std::string HeaderInteger(long value, size_t width)
{
    std::string content = CraftedAgent::Integer(value).substr(2);
    while (content.size() < width)
        content.insert(content.begin(), value < 0 ? '\xFF' : '\0');
    return CraftedAgent::Tlv(0x02, content);
}

// CraftedAgent::Echo with the header as given, in the request's version; a v3 discovery
// request gets its report.
std::string EchoWithHeader(const CraftedAgent::Request &r, const Header &h, long errorStatus, long errorIndex,
                           const std::string &value)
{
    if (r.version == 3 && r.engineId.empty())
        return CraftedAgent::DiscoveryReport(r, kEngineId);
    std::string list;
    for (const std::string &oid : r.oids)
        list += CraftedAgent::Tlv(0x30, CraftedAgent::ObjectId(oid) + value);
    const std::string pdu = CraftedAgent::Tlv(
        0xA2, HeaderInteger(r.requestId + h.requestIdAdded, h.width) + HeaderInteger(errorStatus, h.width) +
                  HeaderInteger(errorIndex + h.errorIndexAdded, h.width) + CraftedAgent::Tlv(0x30, list));
    const std::string version = HeaderInteger(r.version + h.versionAdded, h.width);
    if (r.version != 3)
        return CraftedAgent::Tlv(0x30, version + CraftedAgent::Tlv(h.stringTag, r.community) + pdu);
    const std::string global = HeaderInteger(r.messageId + h.globalDataAdded[0], h.width) +
                               HeaderInteger(65507 + h.globalDataAdded[1], h.width) +
                               CraftedAgent::OctetString(std::string(1, '\0')) +
                               HeaderInteger(3 + h.globalDataAdded[2], h.width);
    const std::string scoped = CraftedAgent::Tlv(
        0x30, CraftedAgent::Tlv(h.stringTag, r.contextEngineId) + CraftedAgent::Tlv(h.stringTag, r.contextName) + pdu);
    return CraftedAgent::V3Message(version, global, r.engineId, r.userName, scoped);
}

}  // namespace

// An error-status outside 0..18, or a version, request ID, error-index or (v3) message
// ID, maximum size or security model wider than 32 bits, is neither success nor an engine
// failure: it is the unknown error, in every version, whether the request waits for it or
// completes from the timer. The library keeps only the low 32 bits of such a field, which
// would read as the request's own version, ID or noError. The library reads an octet
// string in the header under other tags too: such a reply is looked at all the same.
TEST(EngineCraftedReply, ErrorStatusOutsideTheProtocolIsTheUnknownError)
{
    VtSNMPStartSession(TempFolder());
    struct Case {
        long errorStatus;
        int code;
        Header header = {};
        bool v3Only = false;
    } cases[] = {
        {1400, -528}, {-1401, -528}, {-1400, -528}, {-5, -528}, {-1, -528},
        {19, -528},   {25, -528},    {2147483647L, -528},
        // Wider than 32 bits: never cut down to the low 32 bits (noError, tooBig).
        {1L << 32, -528}, {-(1L << 32), -528}, {1L << 40, -528}, {(1L << 32) + 1, -528},
        {(1L << 32) + 5, -528}, {INT64_MAX, -528}, {INT64_MIN, -528},
        // Inside the range the status keeps its meaning.
        {5, -105},
        // A version whose low 32 bits are the request's (v2c).
        {0, -528, {1L << 32}}, {1L << 32, -528, {1L << 32}}, {5, -528, {1L << 32}}, {0, -528, {1L << 33}},
        // A request ID whose low 32 bits are the request's.
        {0, -528, {0, 1L << 32}}, {0, -528, {0, 1L << 40}}, {1L << 32, -528, {0, 1L << 32}},
        {0, -528, {1L << 32, 1L << 32}},
        // An error-index whose low 32 bits are sound.
        {0, -528, {0, 0, 0, 0x04, 1L << 32}}, {5, -528, {0, 0, 0, 0x04, 1L << 32}},
        {0, -528, {0, 0, 0, 0x04, -(1L << 32)}},
        // Zero octets in front of a sound value change nothing.
        {0, 0, {0, 0, 8}}, {5, -105, {0, 0, 8}}, {0, 0, {0, 0, 5}},
        // Octet strings tagged IpAddress, Opaque or NsapAddress.
        {0, 0, {0, 0, 0, 0x40}}, {0, 0, {0, 0, 0, 0x44}}, {0, 0, {0, 0, 0, 0x45}}, {5, -105, {0, 0, 0, 0x44}},
        {1L << 32, -528, {0, 0, 0, 0x40}}, {1L << 32, -528, {0, 0, 0, 0x44}}, {1L << 32, -528, {0, 0, 0, 0x45}},
        {-(1L << 32), -528, {0, 0, 0, 0x40}}, {(1L << 32) + 5, -528, {0, 0, 0, 0x44}},
        {0, -528, {1L << 32, 0, 0, 0x40}}, {0, -528, {1L << 32, 0, 0, 0x44}},
        {0, -528, {0, 1L << 32, 0, 0x40}}, {0, -528, {0, 1L << 32, 0, 0x44}},
        {0, -528, {0, 0, 0, 0x40, 1L << 32}}, {0, -528, {0, 0, 0, 0x44, 1L << 32}},
        // v3: a message ID, maximum size or security model whose low 32 bits are sound.
        {0, -528, {0, 0, 0, 0x04, 0, {1L << 32, 0, 0}}, true}, {0, -528, {0, 0, 0, 0x04, 0, {1L << 40, 0, 0}}, true},
        {0, -528, {0, 0, 0, 0x44, 0, {1L << 32, 0, 0}}, true},
        {1L << 32, -528, {0, 0, 0, 0x04, 0, {1L << 32, 0, 0}}, true},
        {0, -528, {0, 0, 0, 0x04, 0, {0, 1L << 32, 0}}, true}, {0, -528, {0, 0, 0, 0x04, 0, {0, 0, 1L << 32}}, true},
        // v3: a version whose low 32 bits read v2c or v1, which the library takes for v3 all the same.
        {0, -528, {(1L << 32) - 2}, true}, {0, -528, {(1L << 32) - 3}, true}, {5, -528, {(1L << 32) - 2}, true},
    };
    for (const Case &c : cases) {
        CraftedAgent agent([&c](const CraftedAgent::Request &r) {
            return EchoWithHeader(r, c.header, c.errorStatus, c.errorStatus ? 1 : 0,
                                  CraftedAgent::OctetString("from the reply"));
        });
        int exchanges = 0;
        for (uint8_t version : {SnmpVersion1, SnmpVersion2c, SnmpVersion3}) {
            if (c.v3Only && version != SnmpVersion3)
                continue;
            for (bool set : {false, true}) {
                for (bool async : {false, true}) {
                    SCOPED_TRACE(Describe(c.errorStatus, c.header) + VersionName(version) + (set ? " SET" : " GET") +
                                 (async ? " async" : " sync"));
                    const Outcome out = Exchange(set, async, static_cast<uint16_t>(agent.port()), version);
                    ++exchanges;
                    EXPECT_EQ(out.Code, c.code);
                    if (c.code != 0) {
                        EXPECT_EQ(out.Message, VtMessageText(c.code));
                    }
                    // A failed read takes nothing from the reply; a SET keeps the list.
                    EXPECT_EQ(out.Value, set ? "written" : c.code == 0 ? "from the reply" : "");
                }
            }
        }
        EXPECT_GE(agent.requests(), exchanges);
    }
}

// A sound reply from the same responder reads as it should (the responder itself is right).
TEST(EngineCraftedReply, SoundReplyIsRead)
{
    VtSNMPStartSession(TempFolder());
    CraftedAgent agent([](const CraftedAgent::Request &r) {
        return CraftedAgent::Echo(r, 0, 0, CraftedAgent::OctetString("from the reply"));
    });
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "sync");
        const Outcome out = Exchange(false, async, static_cast<uint16_t>(agent.port()));
        EXPECT_EQ(out.Code, 0);
        EXPECT_EQ(out.Value, "from the reply");
    }
    const auto received = agent.received();
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received[0].pduType, 0xA0);
    EXPECT_EQ(received[0].oids, (std::vector<std::string>{"1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.5.0"}));
}

// The LED poll takes a reply whose error-status, version or request ID is wider than 32
// bits for the failure it is: the LEDs go back to their default colour and the status
// says so, whatever the reply's value would paint.
TEST(EngineCraftedReply, LedPollWithAWideErrorStatusIsTheUnknownError)
{
    VtSNMPStartSession(TempFolder());
    const VtSNMPVarDesc led[] = {
        {"1.3.6.1.4.1.32473.99.1.0", "LED", 4, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        End,
    };
    VtSNMPLedColorMapList systemMap{SystemLedMapDesc};
    const struct {
        long errorStatus;
        Header header;
    } cases[] = {
        {0, {}}, {1L << 32, {}}, {-(1L << 32), {}}, {1L << 40, {}}, {(1L << 32) + 1, {}},
        {1L << 32, {1L << 32}}, {0, {1L << 32}}, {0, {0, 1L << 32}},
        {0, {0, 0, 0, 0x40}}, {1L << 32, {0, 0, 0, 0x40}}, {1L << 32, {0, 0, 0, 0x44}},
        {0, {0, 0, 0, 0x44, 1L << 32}},
    };
    for (const auto &c : cases) {
        const bool sound = c.errorStatus == 0 && c.header.versionAdded == 0 && c.header.requestIdAdded == 0 &&
                           c.header.errorIndexAdded == 0;
        SCOPED_TRACE(Describe(c.errorStatus, c.header));
        // Power white, console green, RPS red.
        CraftedAgent agent([&c](const CraftedAgent::Request &r) {
            return EchoWithHeader(r, c.header, c.errorStatus, c.errorStatus ? 1 : 0,
                                  CraftedAgent::OctetString("\x01\x02\x05"));
        });
        TForm form(nullptr);
        auto *memo = new TMemo(&form);
        auto *host = new TPanel(&form);
        auto leds = std::make_unique<VtSNMPRequest2Leds>(&form);
        leds->Request->VarList = VtSNMPVarList(led, MVT_SV, 0);
        leds->Request->Address = "127.0.0.1";
        leds->Request->Port = static_cast<uint16_t>(agent.port());
        leds->Request->Version = SnmpVersion2c;
        leds->Request->Timeout = 300;
        leds->SetMode(2, 3);
        leds->CreateLeds(0, "0,1,2", &systemMap, host, 0, 2, stCircle, 8, 8);
        leds->SetMessageTarget(memo);
        leds->OnPollTimer(nullptr);
        ASSERT_TRUE(PumpUntil([&] { return leds->Busy == 0; }));
        ASSERT_GT(memo->Lines()->Count(), 0);
        const std::string line = memo->Lines()->Get(memo->Lines()->Count() - 1);
        if (sound) {
            EXPECT_EQ(line.find("Get: (VtSNMP++) Ok!"), 0u) << line;
            EXPECT_EQ(leds->Leds[0]->Color, LedRgb(255, 255, 255));
            continue;
        }
        EXPECT_NE(line.find("(VtSNMP++) Unknown error code!"), std::string::npos) << line;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(leds->Leds[i]->Color, systemMap.DefaultColor) << i;
    }
}

// A v1 agent's noSuchName whose error-index names no binding of the step (0, or beyond
// the bindings) still ends the walk where the echoed bindings say the table ends.
TEST(EngineCraftedReply, NoSuchNameNamingNoColumnEndsTheWalk)
{
    VtSNMPStartSession(TempFolder());
    const std::string entry = "1.3.6.1.4.1.32473.99.8.1";
    const std::string key = entry + ".1", a = entry + ".2", b = entry + ".3";
    const VtSNMPVarDesc table[] = {
        {key.c_str(), "Row", 2, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {a.c_str(), "A", 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {b.c_str(), "B", 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        End,
    };
    for (long errorIndex : {0L, 3L, 99L}) {
        // Row 1, then noSuchName with the request's bindings echoed.
        CraftedAgent agent([&](const CraftedAgent::Request &r) {
            if (r.oids.size() == 2 && r.oids[0] == a)
                return CraftedAgent::Response(r, 0, 0,
                                              {{a + ".1", CraftedAgent::OctetString("a1")},
                                               {b + ".1", CraftedAgent::OctetString("b1")}});
            return CraftedAgent::Echo(r, 2, errorIndex, CraftedAgent::Null());
        });
        for (bool async : {false, true}) {
            SCOPED_TRACE(std::to_string(errorIndex) + (async ? " async" : " sync"));
            VtSNMPRequest request;
            request.Address = "127.0.0.1";
            request.Port = static_cast<uint16_t>(agent.port());
            request.Version = SnmpVersion1;
            request.Timeout = 300;
            request.VarList = VtSNMPVarList(table, MVT_FMV, 1);
            std::vector<std::string> rows;
            int code = 0;
            if (!async) {
                try {
                    for (bool more = request.GetSync(true); more; more = request.GetSync(false))
                        rows.push_back(request.VarList.Item(1)->Value);
                } catch (const VtException &e) {
                    code = e.HelpContext;
                }
            } else {
                struct Walk {
                    VtSNMPRequest *Request;
                    std::vector<std::string> *Rows;
                    VtSNMPError Last;
                    bool Finished = false;
                    static void Step(void *data, VtSNMPError &error, VtSNMPVarList &list)
                    {
                        auto *w = static_cast<Walk *>(data);
                        w->Last = error;
                        if (error.Code == 0 && error.Done == 0) {
                            w->Rows->push_back(list.Item(1)->Value);
                            w->Request->GetAsync(&Walk::Step, w, false);
                            return;
                        }
                        w->Finished = true;
                    }
                } walk{&request, &rows, {}, false};
                request.GetAsync(&Walk::Step, &walk, true);
                EXPECT_TRUE(PumpUntil([&] { return walk.Finished; }));
                code = walk.Last.Code;
                EXPECT_EQ(walk.Last.Done, 1);
            }
            EXPECT_EQ(code, 0);
            EXPECT_EQ(rows, std::vector<std::string>{"a1"});
        }
    }
}
