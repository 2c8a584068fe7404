/*
 * Runs a simulated SNMP switch for tests: a Python launcher started with a profile, a private
 * temporary folder and a free loopback port, optionally fronted by a SetRequestRelay. The
 * constructor retries startOnce only when snmpd lost its chosen port to another process. startOnce
 * counts the agent as up once a probe is answered and the answering socket belongs to the child.
 * Tests steer the backends by appending command lines to the folder's control file, and read what
 * was set from sets.log and, when relayed, from the relay. stop(), also run by the destructor,
 * ends the relay before the agent and removes the folder.
 */
#include "support/SimSwitch.h"

#include "support/SetRequestRelay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace vt_test {
namespace {

using Clock = std::chrono::steady_clock;

// How long snmpd may take to answer its first request (a loaded machine is slow).
constexpr auto kStartLimit = std::chrono::seconds(60);
// Attempts when another process takes the chosen port before snmpd binds it.
constexpr int kPortAttempts = 3;

// Reads a whole file as bytes; a file that cannot be opened reads as an empty string, which
// callers treat as no content.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int freeUdpPort()
{
    // Binding port 0 makes the kernel pick a free port, read back with getsockname. The socket is
    // closed before snmpd binds, so another process may take the port in between; startOnce
    // reports that as a port race.
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error("simulated switch: no UDP socket: " + std::string(strerror(errno)));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        throw std::runtime_error("simulated switch: no free UDP port: " + std::string(strerror(errno)));
    }
    close(fd);
    return ntohs(addr.sin_port);
}

// An SNMPv2c GET of snmpEngineID.0 with the read community: snmpd answers it
// itself, so the probe does not start the backends.
const unsigned char kProbe[] = {
    0x30, 0x28, 0x02, 0x01, 0x01, 0x04, 0x06, 'p', 'u', 'b', 'l', 'i', 'c',
    0xa0, 0x1b, 0x02, 0x01, 0x01, 0x02, 0x01, 0x00, 0x02, 0x01, 0x00,
    0x30, 0x10, 0x30, 0x0e, 0x06, 0x0a, 0x2b, 0x06, 0x01, 0x06, 0x03, 0x0a, 0x02, 0x01, 0x01, 0x00,
    0x05, 0x00};

// BER length octets.
std::string berLength(size_t length)
{
    // Short form below 128. Otherwise the big-endian length octets follow a count octet with the
    // top bit set: 300 gives 0x82 0x01 0x2C.
    if (length < 0x80)
        return std::string(1, static_cast<char>(length));
    std::string octets;
    for (; length; length >>= 8)
        octets.insert(octets.begin(), static_cast<char>(length & 0xff));
    return std::string(1, static_cast<char>(0x80 | octets.size())) + octets;
}

std::string ber(unsigned char tag, const std::string& content)
{
    // Tag, length and content of one BER element.
    return std::string(1, static_cast<char>(tag)) + berLength(content.size()) + content;
}

// An SNMPv2c GET-NEXT of one dotted identifier with the read community.
std::string getNextRequest(const std::string& dotted, int requestId)
{
    // Empty parts are skipped, so ".1.3.6" parses like "1.3.6".
    std::vector<unsigned long> parts;
    std::istringstream in(dotted);
    std::string part;
    while (std::getline(in, part, '.'))
        if (!part.empty())
            parts.push_back(std::stoul(part));
    std::string oid;
    // The first two arcs share one octet as 40 * first + second: 1.3 gives 43 (0x2B).
    if (parts.size() >= 2)
        oid.push_back(static_cast<char>(parts[0] * 40 + parts[1]));
    for (size_t i = 2; i < parts.size(); ++i) {
        // Later arcs go out in base 128, high group first, with the top bit set on every octet but
        // the last: 300 becomes 0x82 0x2C.
        std::string sub(1, static_cast<char>(parts[i] & 0x7f));
        for (unsigned long v = parts[i] >> 7; v; v >>= 7)
            sub.insert(sub.begin(), static_cast<char>(0x80 | (v & 0x7f)));
        oid += sub;
    }
    const std::string varbind = ber(0x30, ber(0x06, oid) + std::string("\x05\x00", 2));
    // The request id is written as a single content octet, so callers keep it within one byte.
    const std::string pdu = ber(0xa1, ber(0x02, std::string(1, static_cast<char>(requestId)))
                                          + std::string("\x02\x01\x00\x02\x01\x00", 6)
                                          + ber(0x30, varbind));
    return ber(0x30, std::string("\x02\x01\x01", 3) + ber(0x04, kSimReadCommunity) + pdu);
}

// True when the agent answers the request within the wait.
bool ask(int port, const std::string& request, int waitMs)
{
    // Sends one datagram and waits once for any reply; the reply's content is not checked and
    // nothing is resent.
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    bool answered = false;
    if (sendto(fd, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&addr), sizeof addr)
        == static_cast<ssize_t>(request.size())) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, waitMs) == 1) {
            char buf[1500];
            answered = recv(fd, buf, sizeof buf, 0) > 0;
        }
    }
    close(fd);
    return answered;
}

// True when something answers the probe on the port within the wait.
bool probe(int port, int waitMs)
{
    return ask(port, std::string(reinterpret_cast<const char*>(kProbe), sizeof kProbe), waitMs);
}

// True when the UDP socket bound to 127.0.0.1:port is one of pid's: another
// agent that took the same port answers the probe just as well.
bool ownsPort(pid_t pid, int port)
{
    // Finds the socket's inode in the kernel's UDP table, then looks for a descriptor of pid that
    // links to that inode.
    const std::string text = readFile("/proc/net/udp");
    if (text.empty())
        return true;   // no socket table to ask: the probe's answer has to do
    std::istringstream table(text);
    std::string line;
    char local[32];
    // The kernel prints the address as the raw 32-bit word, in host order.
    std::snprintf(local, sizeof local, "%08X:%04X", static_cast<unsigned>(htonl(INADDR_LOOPBACK)), port);
    std::string inode;
    // The fields are separated by whitespace; the local address is the second and the inode the
    // tenth.
    std::getline(table, line);   // header
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, address, remote, state, queues, timer, retransmits, uid, timeout, node;
        fields >> slot >> address >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> node;
        if (address == local) {
            inode = node;
            break;
        }
    }
    if (inode.empty())
        return false;
    const std::string wanted = "socket:[" + inode + "]";
    std::error_code ec;
    // An fd folder that cannot be read leaves the loop empty, and the result is false, as for a
    // pid with no matching link.
    for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        std::error_code linkError;
        if (std::filesystem::read_symlink(fd.path(), linkError).string() == wanted)
            return true;
    }
    return false;
}

std::string pythonPath()
{
    // VT_PYTHON wins. Without /usr/bin/python3 the bare name leaves the lookup to execvp and PATH.
    if (const char* p = std::getenv("VT_PYTHON"))
        return p;
    if (access("/usr/bin/python3", X_OK) == 0)
        return "/usr/bin/python3";
    return "python3";
}

std::string trim(const std::string& s)
{
    // Strips trailing whitespace only, so log text ends without a dangling newline; text that is
    // all blank becomes empty.
    size_t end = s.find_last_not_of(" \t\r\n");
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

}  // namespace

std::string SimSetRecord::bytes() const
{
    // Only octet values are hex; other types return their text as it is. "4142" gives the bytes
    // 'A' and 'B'; an odd trailing digit is dropped.
    if (type != "octet")
        return value;
    std::string out;
    for (size_t i = 0; i + 1 < value.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(value.substr(i, 2), nullptr, 16)));
    return out;
}

std::string SimSwitch::sourceDir()
{
    // An empty VT_SOURCE_DIR is ignored in favour of the compile-time value; without either, it
    // throws.
    if (const char* env = std::getenv("VT_SOURCE_DIR"); env && *env)
        return env;
#ifdef VT_SOURCE_DIR
    return VT_SOURCE_DIR;
#else
    throw std::runtime_error("simulated switch: VT_SOURCE_DIR is not set");
#endif
}

std::string SimSwitch::profilePath(const std::string& profile)
{
    if (profile.find('/') != std::string::npos)
        return profile;
    return sourceDir() + "/tools/simswitch/profiles/" + profile + ".txt";
}

SimSwitch::SimSwitch(const std::string& profile, bool relay) : relayed_(relay)
{
    const std::string path = profilePath(profile);
    std::string error;
    // Only a port race earns another attempt, up to kPortAttempts; any other failure throws at
    // once with that attempt's error.
    for (int attempt = 0; attempt < kPortAttempts; ++attempt) {
        bool portRace = false;
        if (startOnce(path, error, portRace))
            return;
        if (!portRace)
            break;
    }
    throw std::runtime_error(error);
}

SimSwitch::~SimSwitch()
{
    stop();
}

bool SimSwitch::startOnce(const std::string& profilePath, std::string& error, bool& portRace)
{
    // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable, NUL-terminated
    // buffer.
    std::string base = std::filesystem::temp_directory_path().string() + "/simswitch-XXXXXX";
    std::vector<char> tmpl(base.begin(), base.end());
    tmpl.push_back('\0');
    if (!mkdtemp(tmpl.data())) {
        error = "simulated switch: cannot create a folder: " + std::string(strerror(errno));
        return false;
    }
    dir_ = tmpl.data();
    agentPort_ = freeUdpPort();

    // Everything the child needs is built before fork: after it only exec.
    const std::string python = pythonPath();
    const std::string launcher = sourceDir() + "/tools/simswitch/simswitch.py";
    const std::string portText = std::to_string(agentPort_);
    const std::string errPath = dir_ + "/launcher.err";
    // The pointers refer to strings that live across the fork, and the vector ends with the
    // nullptr execvp requires.
    std::vector<const char*> argv{python.c_str(), launcher.c_str(), "--profile", profilePath.c_str(),
                                  "--dir", dir_.c_str(), "--port", portText.c_str(), nullptr};
    // The parent's pid is taken before fork for the child's check below.
    const pid_t parent = getpid();
    int errFd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int nullFd = open("/dev/null", O_RDWR | O_CLOEXEC);

    pid_ = fork();
    if (pid_ == 0) {
        // The agent dies with the test process, even when the test crashes.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the test process died before prctl took effect, the death signal would never arrive,
        // so the child exits instead of running an orphaned agent.
        if (getppid() != parent)
            _exit(127);
        // The child gets its own process group. stdin and stdout go to /dev/null and stderr to
        // launcher.err, which logs() reports.
        setpgid(0, 0);
        dup2(nullFd, 0);
        dup2(nullFd, 1);
        dup2(errFd, 2);
        execvp(argv[0], const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    // The parent closes its copies; O_CLOEXEC keeps the original descriptors out of the executed
    // program, while the dup2 targets stay open in it.
    if (errFd >= 0)
        close(errFd);
    if (nullFd >= 0)
        close(nullFd);
    if (pid_ < 0) {
        error = "simulated switch: fork failed: " + std::string(strerror(errno));
        pid_ = -1;
        return false;
    }

    const auto deadline = Clock::now() + kStartLimit;
    while (Clock::now() < deadline) {
        int status = 0;
        // Each pass checks whether the child has already exited, then probes with a 20 ms wait,
        // which also paces the loop.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            std::string log = logs();
            // Another process took the port between our choice and snmpd's bind.
            portRace = log.find("is in use") != std::string::npos
                       || log.find("Error opening specified endpoint") != std::string::npos;
            // The exit code is shown only for a normal exit; a death by signal shows -1.
            error = "simulated switch did not start (exit status "
                    + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + "): " + trim(log);
            // The folder is removed here because this path does not call stop().
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
            return false;
        }
        // An answer alone is not enough: another agent on the same port would answer too, so
        // ownsPort must also confirm the socket is the child's.
        if (probe(agentPort_, 20) && ownsPort(pid_, agentPort_)) {
            if (!relayed_) {
                port_ = agentPort_;
                return true;
            }
            try {
                // A relay that cannot open its socket ends this attempt with its message and stops
                // the agent; this is not counted as a port race.
                relay_ = std::make_unique<SetRequestRelay>(agentPort_);
            } catch (const std::runtime_error& e) {
                error = e.what();
                stop();
                return false;
            }
            port_ = relay_->port();
            return true;
        }
    }
    error = "simulated switch: no answer on port " + portText + " within "
            + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kStartLimit).count())
            + " s: " + trim(logs());
    stop();
    return false;
}

void SimSwitch::stop()
{
    relay_.reset();   // the port closes with the agent, as a device that goes away
    if (pid_ > 0) {
        // snmpd closes its backends' pipes on SIGTERM; one waiting on a stalled
        // backend does not get there, so it is killed after a grace period.
        kill(pid_, SIGTERM);
        // SIGTERM gets one second, checked every 5 ms; a process still running then gets SIGKILL
        // and a blocking wait, so no zombie is left.
        const auto deadline = Clock::now() + std::chrono::milliseconds(1000);
        int status = 0;
        pid_t done = 0;
        while ((done = waitpid(pid_, &status, WNOHANG)) == 0 && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (done == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        // pid_ = -1 lets a later stop() skip the signals.
        pid_ = -1;
    }
    // VT_SIMSWITCH_KEEP leaves the folder in place for inspection.
    if (!dir_.empty() && !std::getenv("VT_SIMSWITCH_KEEP")) {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

std::string SimSwitch::endpoint() const
{
    // port_ is the relay's port when relayed, otherwise the agent's.
    return address() + ":" + std::to_string(port_);
}

std::vector<SimSetRecord> SimSwitch::setRecord() const
{
    std::vector<SimSetRecord> records = fullSetRecord();
    // Drops refused entries, leaving only accepted ones; fullSetRecord keeps both.
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const SimSetRecord& r) { return !r.refusal.empty(); }),
                  records.end());
    return records;
}

std::vector<SimSetRecord> SimSwitch::fullSetRecord() const
{
    // "<oid> <type> <value>", a refused one with " refused <error>" after it; no value holds a
    // blank (octets are hex).
    std::vector<SimSetRecord> records;
    std::istringstream in(readFile(dir_ + "/sets.log"));
    std::string line;
    while (std::getline(in, line)) {
        // Lines with fewer than two blanks are skipped. Example: "1.3.6 octet 6162 refused
        // <error>" gives oid "1.3.6", type "octet" and value "6162 refused <error>"; the split
        // below, 9 being the length of " refused ", leaves value "6162" and refusal "<error>".
        size_t a = line.find(' ');
        size_t b = a == std::string::npos ? a : line.find(' ', a + 1);
        if (b == std::string::npos)
            continue;
        SimSetRecord record{line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)};
        const size_t mark = record.value.find(" refused ");
        if (mark != std::string::npos) {
            record.refusal = record.value.substr(mark + 9);
            record.value.resize(mark);
        }
        records.push_back(record);
    }
    return records;
}

std::vector<SimSetRequest> SimSwitch::setRequests() const
{
    // Without a relay there are no requests to report.
    return relay_ ? relay_->requests() : std::vector<SimSetRequest>{};
}

void SimSwitch::clearSetRecord()
{
    // Truncate in place: the backends append to the same file.
    std::ofstream(dir_ + "/sets.log", std::ios::trunc);
    // The relay's requests are cleared along with the file, so both records start over together.
    if (relay_)
        relay_->clear();
}

void SimSwitch::control(const std::string& line)
{
    // One write of a whole line with O_APPEND: a backend never sees half a command.
    const std::string text = line + "\n";
    // There is no O_CREAT, so the control file must already exist in the folder; a failed open or
    // a short write throws.
    int fd = open((dir_ + "/control").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        if (fd >= 0)
            close(fd);
        throw std::runtime_error("simulated switch: cannot write its control file");
    }
    close(fd);
}

void SimSwitch::stallSubtree(const std::string& oid)
{
    control("fault timeout " + oid);
}

void SimSwitch::setDelay(int milliseconds)
{
    control("fault delay " + std::to_string(milliseconds));
}

void SimSwitch::genErrSubtree(const std::string& oid)
{
    control("fault generr " + oid);
}

void SimSwitch::clearFaults()
{
    control("clear all");
}

void SimSwitch::setValue(const std::string& oid, const std::string& type, const std::string& value)
{
    // A newline would split the value into a second command line.
    if (value.find('\n') != std::string::npos)
        throw std::invalid_argument("simulated switch: a value is one line");
    control("set " + oid + " " + type + " " + value);
}

void SimSwitch::removeSubtree(const std::string& oid)
{
    control("remove " + oid);
}

void SimSwitch::startBackends()
{
    // Sends a GET-NEXT into each pass_persist subtree and requires a reply within 60 s; otherwise
    // it throws with the logs.
    std::istringstream conf(readFile(dir_ + "/snmpd.conf"));
    std::string line;
    int requestId = 1;
    while (std::getline(conf, line)) {
        std::istringstream words(line);
        std::string directive, subtree;
        words >> directive >> subtree;
        if (directive != "pass_persist")
            continue;
        // Masked to 0..127 so that the one-octet request id stays a positive INTEGER.
        const std::string request = getNextRequest(subtree, requestId++ & 0x7f);
        if (!ask(agentPort_, request, 60000))
            throw std::runtime_error("simulated switch: no answer from the backend of " + subtree + ": "
                                     + trim(logs()));
    }
}

std::string SimSwitch::logs() const
{
    std::string text;
    // Each file that has content is prefixed with its name in brackets; missing or empty files are
    // left out.
    for (const char* name : {"launcher.err", "snmpd.log", "backend.log"}) {
        std::string part = readFile(dir_ + "/" + name);
        if (!part.empty())
            text += "[" + std::string(name) + "] " + part;
    }
    return text;
}

}  // namespace vt_test
