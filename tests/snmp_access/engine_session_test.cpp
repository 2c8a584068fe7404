// Session start-up (engine-boots counter file, defaults) and the request
// engine's refusals that come before anything is sent.
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/VtSNMPRequest.h"
#include "snmp_access/VtSNMPSession.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// mkdtemp fills the X's in place, so the pattern must be a writable array; the result is copied
// into the string before the array goes away, and a failed call gives an empty string.
std::string TempFolder()
{
    char pattern[] = "/tmp/vt-engine-XXXXXX";
    const char *dir = mkdtemp(pattern);
    return dir ? dir : "";
}

// A file that cannot be opened reads as empty, which later checks rely on for a "secret" file that
// some cases never create.
std::string ReadFile(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// "VtSNMP_PP_Application" as the file keys it.
std::string EngineKey()
{
    // Each byte of the engine id becomes two uppercase hex digits, high half first, so a byte of
    // 65 (0x41) gives "41".
    static const char digits[] = "0123456789ABCDEF";
    std::string key;
    for (unsigned char c : std::string(VtSNMPEngineID)) {
        key += digits[c >> 4];
        key += digits[c & 15];
    }
    return key;
}

// Gives the HelpContext of a raised VtException, or 0 when the action returns normally; other
// exception types pass through.
int RaisedCode(void (*action)(const std::string &), const std::string &arg)
{
    try {
        action(arg);
    } catch (const VtException &e) {
        return e.HelpContext;
    }
    return 0;
}

}  // namespace

// A missing counter file counts as a first boot, so the start both reports 1 and writes it.
TEST(EngineBootCounter, MissingFileStartsAtOneAndIsWritten)
{
    const std::string folder = TempFolder();
    VtSNMPStartSession(folder);
    const std::string path = folder + "/" + VtSNMPBootCounterFile;
    unsigned boots = 0;
    EXPECT_EQ(getBootCounter(path, OctetStr(VtSNMPEngineID), boots), 0);
    EXPECT_EQ(boots, 1u);
    // One line per engine: its key, a space, the count and a newline, with nothing else around it.
    EXPECT_EQ(ReadFile(path), EngineKey() + " 1\n");
}

TEST(EngineBootCounter, ExistingValueIsAdvancedAndOtherEnginesKept)
{
    const std::string folder = TempFolder();
    const std::string path = folder + "/" + VtSNMPBootCounterFile;
    {
        std::ofstream out(path);
        // Two entries: another engine's, which is read back below under the id "Other", then ours
        // at 41.
        out << "4F74686572 7\n" << EngineKey() << " 41\n";
    }
    VtSNMPStartSession(folder);
    unsigned boots = 0;
    EXPECT_EQ(getBootCounter(path, OctetStr(VtSNMPEngineID), boots), 0);
    EXPECT_EQ(boots, 42u);
    // The running session holds the same value the file now has.
    EXPECT_EQ(VtSNMPSession->get_local_engine_boots(), 42u);
    // The other engine's line is carried over unchanged when ours is rewritten.
    EXPECT_EQ(getBootCounter(path, OctetStr("Other"), boots), 0);
    EXPECT_EQ(boots, 7u);
    // Each start advances it again.
    VtSNMPStartSession(folder);
    EXPECT_EQ(getBootCounter(path, OctetStr(VtSNMPEngineID), boots), 0);
    EXPECT_EQ(boots, 43u);
}

TEST(EngineBootCounter, FailuresGiveTheirCodesAndKeepTheFile)
{
    // A folder that does not exist cannot take the file: -508 (root ignores
    // permission bits, so a missing folder stands for an unwritable one).
    EXPECT_EQ(RaisedCode(VtSNMPStartSession, "/nonexistent-vt-folder/sub"), -508);

    // An unreadable entry for our engine: -507, and the file stays as it was.
    const std::string folder = TempFolder();
    const std::string path = folder + "/" + VtSNMPBootCounterFile;
    // A count that is not a number makes our entry unreadable.
    const std::string garbled = EngineKey() + " many\n";
    {
        std::ofstream out(path);
        out << garbled;
    }
    // The refusal comes before any write, so the garbled text must survive byte for byte.
    EXPECT_EQ(RaisedCode(VtSNMPStartSession, folder), -507);
    EXPECT_EQ(ReadFile(path), garbled);
}

TEST(EngineBootCounter, ReadResults)
{
    const std::string folder = TempFolder();
    const std::string path = folder + "/boots";
    unsigned boots = 99;
    // A missing file is an open error, and the output is reset to 0 (it was 99), not left as it
    // was.
    EXPECT_EQ(getBootCounter(path, OctetStr("E"), boots), SnmpStatus::BootsFileOpenError);
    EXPECT_EQ(boots, 0u);
    // Saving to a missing file creates it, which the lookups below depend on.
    ASSERT_EQ(saveBootCounter(path, OctetStr("E"), 5), 0);
    // An entry for one engine id does not answer for another.
    EXPECT_EQ(getBootCounter(path, OctetStr("F"), boots), SnmpStatus::BootsNoEntry);
    EXPECT_EQ(getBootCounter(path, OctetStr("E"), boots), 0);
    EXPECT_EQ(boots, 5u);
}

TEST(EngineSession, DefaultsAfterStart)
{
    VtSNMPStartSession(TempFolder());
    EXPECT_EQ(VtSNMPDevice.Address, "127.0.0.1");
    EXPECT_EQ(VtSNMPDevice.Port, 161);
    EXPECT_EQ(VtSNMPSecurity.Version, 0);
    EXPECT_EQ(VtSNMPSecurity.ReadCommunity, "garnet");
    EXPECT_EQ(VtSNMPSecurity.WriteCommunity, "lattice");
    EXPECT_EQ(VtSNMPSecurity.SecurityModel, 1);
    EXPECT_EQ(VtSNMPSecurity.SecurityLevel, 1);
    EXPECT_EQ(VtSNMPSecurity.AuthProtocol, 1);
    EXPECT_EQ(VtSNMPSecurity.PrivProtocol, 1);
    EXPECT_EQ(VtSNMPDefaultTimeout, 100);
    EXPECT_TRUE(VtSNMPEventProcessor.Running());

    // A new request takes its address, port, communities and timeout from the session defaults set
    // by the start.
    VtSNMPRequest request;
    EXPECT_EQ(request.Address, "127.0.0.1");
    EXPECT_EQ(request.Port, 161);
    EXPECT_EQ(request.ReadCommunity, "garnet");
    EXPECT_EQ(request.WriteCommunity, "lattice");
    EXPECT_EQ(request.Timeout, 100);
    EXPECT_EQ(request.Retries, 1);
    EXPECT_EQ(request.Alive, 1);
    EXPECT_EQ(request.Outstanding, 0);
}

TEST(EngineSession, DefaultCommunitiesComeFromTheSetting)
{
    const std::string folder = TempFolder();
    const std::string registry = folder + "/registry.txt";
    {
        std::ofstream out(registry);
        out << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Veltra\\Modules\\SNMP]\n"
               "\"DefaultReadCommunity\"=\"ro-site\"\n"
               "\"DefaultWriteCommunity\"=\"rw-site\"\n";
    }
    // The start reads its default communities through this variable, so it is set just for that
    // call and removed straight after, keeping later tests on the built-in defaults.
    setenv("VT_REGISTRY_FILE", registry.c_str(), 1);
    VtSNMPStartSession(folder);
    unsetenv("VT_REGISTRY_FILE");
    EXPECT_EQ(VtSNMPSecurity.ReadCommunity, "ro-site");
    EXPECT_EQ(VtSNMPSecurity.WriteCommunity, "rw-site");
}

namespace {

// One scalar descriptor followed by an all-null row that ends the table; the tests below use it
// only to give the list something to hold.
const VtSNMPVarDesc kScalars[] = {
    {"1.3.6.1.2.1.1.5", "Name", 76, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// One refusal case: the list kind given to VtSNMPVarList, the flag passed to GetSync and GetAsync,
// and the HelpContext both must raise.
struct Refusal {
    const char *name;
    const char *address;
    uint8_t itemType;
    bool first;
    int code;
};

}  // namespace

// Refusals raised before anything leaves: they need no agent.
TEST(EngineRequest, RefusalsBeforeSending)
{
    VtSNMPStartSession(TempFolder());
    // An unresolvable host gives -509, a continued read (first false) of scalar lists gives -510,
    // and list kind 7 gives -515.
    const Refusal cases[] = {
        {"unresolvable address", "no-such-host.invalid", SVT_SV, true, -509},
        {"continued read of scalars", "127.0.0.1", SVT_SV, false, -510},
        {"continued read of an MVT_SV list", "127.0.0.1", MVT_SV, false, -510},
        {"unknown list kind", "127.0.0.1", 7, true, -515},
    };
    for (const Refusal &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh request per case, so no state from an earlier refusal carries over.
        VtSNMPRequest request;
        request.VarList = VtSNMPVarList(kScalars, c.itemType, 0);
        request.Address = c.address;
        // Both stay 0 unless the call raises, so a call that does not refuse fails the check.
        int sync = 0, async = 0;
        try {
            request.GetSync(c.first);
        } catch (const VtException &e) {
            sync = e.HelpContext;
        }
        try {
            request.GetAsync([](void *, VtSNMPError &, VtSNMPVarList &) {}, nullptr, c.first);
        } catch (const VtException &e) {
            async = e.HelpContext;
        }
        EXPECT_EQ(sync, c.code);
        EXPECT_EQ(async, c.code);
        // A refusal must not count a request as outstanding.
        EXPECT_EQ(request.Outstanding, 0);
    }
}

TEST(EngineRequest, NothingIsSentWhileNotAlive)
{
    VtSNMPStartSession(TempFolder());
    VtSNMPRequest request;
    request.VarList = VtSNMPVarList(kScalars, SVT_SV, 0);
    request.Address = "no-such-host.invalid";  // would raise if anything were built
    // With Alive at 0 every call returns before building a request, so the unresolvable address
    // never raises.
    request.Alive = 0;
    // GetSync reports no result as false instead of raising.
    EXPECT_FALSE(request.GetSync(true));
    EXPECT_NO_THROW(request.GetAsync([](void *, VtSNMPError &, VtSNMPVarList &) {}, nullptr, true));
    EXPECT_NO_THROW(request.SetSync(""));
    EXPECT_EQ(request.Outstanding, 0);
}

TEST(EngineRequest, EndOfColumnRule)
{
    VtSNMPRequest request;
    // The end-of-column rule applies only to MVT_FMV lists, so the kind is set here and changed at
    // the end.
    request.VarList = VtSNMPVarList(kScalars, MVT_FMV, 0);
    const std::string base = "1.3.6.1.2.1.2.2.1.1";
    struct Case {
        const char *received;
        const char *last;
        bool ended;
    } cases[] = {
        {"1.3.6.1.2.1.2.2.1.1.1", "", false},
        {"1.3.6.1.2.1.2.2.1.10.1", "", true},   // a longer column number is another column
        {"1.3.6.1.2.1.2.2.1.2.1", "", true},
        {"1.3.6.1.2.1.2.2.1.1", "", true},      // the base itself is no instance
        {"1.3.6.1.2.1.2.2.1.1.5", "1.3.6.1.2.1.2.2.1.1.5", true},  // no progress
        {"1.3.6.1.2.1.2.2.1.1.6", "1.3.6.1.2.1.2.2.1.1.5", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.received);
        // Received must lie strictly under base followed by a dot and be beyond last: "…1.10.1"
        // shares the text "…1.1" but goes on with '0', not '.', so it ends the column.
        EXPECT_EQ(request.IsEndOfColumn(base, c.last, c.received), c.ended);
    }
    // For a scalar list the rule is off, so even another column does not end it.
    request.VarList.ItemType = SVT_SV;
    EXPECT_FALSE(request.IsEndOfColumn(base, "", "1.3.6.1.2.1.2.2.1.10.1"));
}

namespace {

// Every name in the folder, for "nothing else was written there".
std::vector<std::string> Names(const std::string &folder)
{
    // Leaves out "." and ".."; a folder that cannot be opened gives an empty list.
    std::vector<std::string> names;
    if (DIR *dir = opendir(folder.c_str())) {
        while (const dirent *e = readdir(dir))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                names.push_back(e->d_name);
        closedir(dir);
    }
    // Sorted so that two listings compare equal whatever order readdir returns.
    std::sort(names.begin(), names.end());
    return names;
}

bool IsLink(const std::string &path)
{
    // lstat looks at the link itself, not its target; a missing path gives false.
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

// A boots file that is not a plain file of ours is refused with -507 naming the file,
// never followed, read to its end or waited on, and nothing is written.
TEST(EngineBootCounter, LinksFifosDevicesAndHugeFilesAreRefused)
{
    struct Case {
        const char *name;
        // Builds the obstacle at the counter's path inside the given fresh folder.
        std::function<void(const std::string &folder, const std::string &path)> make;
    } cases[] = {
        {"link to another file",
         [](const std::string &folder, const std::string &path) {
             // The link's target, whose content must be the same after the start.
             std::ofstream(folder + "/secret") << "secret data\n";
             ASSERT_EQ(symlink((folder + "/secret").c_str(), path.c_str()), 0);
         }},
        {"dangling link",
         [](const std::string &folder, const std::string &path) {
             ASSERT_EQ(symlink((folder + "/nowhere").c_str(), path.c_str()), 0);
         }},
        {"link to /dev/zero",
         [](const std::string &, const std::string &path) { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); }},
        {"link to /dev/urandom",
         [](const std::string &, const std::string &path) { ASSERT_EQ(symlink("/dev/urandom", path.c_str()), 0); }},
        {"FIFO", [](const std::string &, const std::string &path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"folder", [](const std::string &, const std::string &path) { ASSERT_EQ(mkdir(path.c_str(), 0700), 0); }},
        {"larger than 1 MiB",
         [](const std::string &, const std::string &path) {
             std::ofstream out(path);
             // Starts with a valid entry of ours but goes past 1 MiB, so size alone is the reason
             // for refusing it.
             out << EngineKey() << " 41\n" << std::string(1024 * 1024, '#') << "\n";
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = TempFolder();
        const std::string path = folder + "/" + VtSNMPBootCounterFile;
        c.make(folder, path);
        // Taken after the obstacle is made, so any file the start creates or removes shows up as a
        // difference.
        const std::vector<std::string> before = Names(folder);
        const std::string secret = ReadFile(folder + "/secret");
        std::string message;
        int code = 0;
        try {
            VtSNMPStartSession(folder);
        } catch (const VtException &e) {
            code = e.HelpContext;
            message = e.Message;
        }
        EXPECT_EQ(code, -507);
        // rfind at position 0 checks that the message begins with the -507 text.
        EXPECT_EQ(message.rfind(VtMessageText(-507), 0), 0u) << message;
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_EQ(Names(folder), before);
        EXPECT_EQ(ReadFile(folder + "/secret"), secret);
        unsigned boots = 0;
        // The lower-level read and save refuse the same path as well, and neither may create
        // anything.
        EXPECT_EQ(getBootCounter(path, OctetStr(VtSNMPEngineID), boots), SnmpStatus::BootsFileRefused);
        EXPECT_EQ(saveBootCounter(path, OctetStr(VtSNMPEngineID), 5), SnmpStatus::BootsFileRefused);
        EXPECT_EQ(Names(folder), before);
    }
}

// What a start writes, the next start reads. A new counter that would take the file past
// the 1 MiB its reader keeps is refused with -508 naming the file, which stays as it was
// and still loads; one that keeps within is written. Other engines' counters survive.
TEST(EngineBootCounter, TheNextStartReadsWhatAStartWrote)
{
    constexpr size_t limit = 1024 * 1024;
    // size octets: another engine's line, ours if given, and one long line of a third.
    const auto fill = [](size_t size, const std::string &ours) {
        // Another engine's line (13 octets), then ours if given, then a line of 'A' padding ending
        // in " 5\n"; the padding is size minus text minus 3, so the whole is exactly size octets.
        std::string text = "4F74686572 7\n" + ours;
        return text + std::string(size - text.size() - 3, 'A') + " 5\n";
    };
    const struct Case {
        const char *name;
        std::function<void(const std::string &path)> make;
        bool written;
        bool others;   // the file holds another engine's counter
        unsigned boots;  // ours once written
    } cases[] = {
        {"just under 1 MiB without our entry",
         [&](const std::string &path) { std::ofstream(path) << fill(limit - 10, ""); }, false, true, 0},
        {"our entry grows from 99 to 100 across the limit",
         [&](const std::string &path) { std::ofstream(path) << fill(limit, EngineKey() + " 99\n"); }, false, true,
         0},
        {"sparse, just under 1 MiB",
         [](const std::string &path) {
             // Holds limit minus 1 zero octets and no entry, so adding ours would pass the limit.
             std::ofstream(path).close();
             ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(limit - 1)), 0);
         },
         false, false, 0},
        {"our entry grows from 99 to 100 up to the limit",
         [&](const std::string &path) { std::ofstream(path) << fill(limit - 1, EngineKey() + " 99\n"); }, true,
         true, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = TempFolder();
        const std::string path = folder + "/" + VtSNMPBootCounterFile;
        c.make(path);
        const std::string before = ReadFile(path);
        const std::vector<std::string> names = Names(folder);
        // Two starts: the second must read what the first wrote, or load the refused file that was
        // left unchanged.
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            int code = 0;
            std::string message;
            try {
                VtSNMPStartSession(folder);
            } catch (const VtException &e) {
                code = e.HelpContext;
                message = e.Message;
            }
            unsigned boots = 0;
            if (c.written) {
                EXPECT_EQ(code, 0) << message;
                EXPECT_EQ(getBootCounter(path, OctetStr(VtSNMPEngineID), boots), SnmpStatus::BootsOk);
                // Start 1 gives 100 and start 2 gives 101 for the written case.
                EXPECT_EQ(boots, c.boots + static_cast<unsigned>(start) - 1);
            } else {
                EXPECT_EQ(code, -508);
                EXPECT_EQ(message.rfind(VtMessageText(-508), 0), 0u) << message;
                EXPECT_NE(message.find(path), std::string::npos) << message;
                // Compared whole, not printed: a megabyte says nothing in a failure.
                EXPECT_TRUE(ReadFile(path) == before);
                // The refused file still loads: our entry is found if the original had our key,
                // otherwise there is no entry.
                EXPECT_EQ(getBootCounter(path, OctetStr(VtSNMPEngineID), boots),
                          before.find(EngineKey()) == std::string::npos ? SnmpStatus::BootsNoEntry
                                                                        : SnmpStatus::BootsOk);
            }
            EXPECT_LE(ReadFile(path).size(), limit);
            if (c.others) {
                EXPECT_EQ(getBootCounter(path, OctetStr("Other"), boots), SnmpStatus::BootsOk);
                EXPECT_EQ(boots, 7u);
            }
            // No temporary or extra file may be left behind in either outcome.
            EXPECT_EQ(Names(folder), names);
        }
    }
}

// Whatever lies at the name the old temporary file had, or could have, is left alone:
// the new counter is written to a fresh file and renamed into place.
TEST(EngineBootCounter, ALinkBesideTheFileIsNeverWrittenThrough)
{
    const std::string folder = TempFolder();
    const std::string path = folder + "/" + VtSNMPBootCounterFile;
    std::ofstream(folder + "/victim") << "victim\n";
    // A link sitting at the counter's name plus ".tmp", pointing at a file that must not change.
    ASSERT_EQ(symlink((folder + "/victim").c_str(), (path + ".tmp").c_str()), 0);
    VtSNMPStartSession(folder);
    // Two starts, so the rename is done with the counter file already there; the count ends at 2.
    VtSNMPStartSession(folder);
    EXPECT_EQ(ReadFile(folder + "/victim"), "victim\n");
    EXPECT_TRUE(IsLink(path + ".tmp"));
    EXPECT_FALSE(IsLink(path));
    EXPECT_EQ(ReadFile(path), EngineKey() + " 2\n");
    // Exactly three names: the counter, the untouched link and its target, and nothing else.
    EXPECT_EQ(Names(folder), (std::vector<std::string>{VtSNMPBootCounterFile, std::string(VtSNMPBootCounterFile) + ".tmp",
                                                        "victim"}));
    // Only its owner may read the counter.
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // No group or other permission bits may be set on the counter.
    EXPECT_EQ(st.st_mode & (S_IRWXG | S_IRWXO), 0u);
}
