#include "main_window/StartupParameters.h"

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/DateTime.h"
#include "platform/Files.h"
#include "snmp_access/util/VtIni.h"

const char *const DeviceConfigSection = "Program Information";

namespace {

// A configuration file holds a dozen short keys: anything larger is not one.
constexpr std::size_t DeviceConfigFileLimit = 1024 * 1024;

}  // namespace

namespace {

std::vector<std::string> &StoredParameters()
{
    static std::vector<std::string> params;
    return params;
}

// A value as a message shows it: a NUL byte would end the message there.
std::string Shown(const std::string &text)
{
    std::string out;
    for (char c : text)
        if (c == '\0')
            out += "\\0";
        else
            out += c;
    return out;
}

// Where a value came from, after the message: empty for a switch, the file and key
// for a value of the configuration file.
std::string FileKey(const std::string &fileName, const char *key)
{
    return " (file '" + Shown(fileName) + "', key " + key + ")";
}

int32_t IntFromText(const std::string &text, const std::string &where = std::string())
{
    int32_t n = 0;
    if (!TryStrToInt(text, n))
        throw EConvertError("'" + Shown(text) + "' is not a valid integer value" + where);
    return n;
}

// The session keeps the port in 16 bits and the version in 8: a value that does not
// fit is refused rather than cut down to some other port or version.
uint16_t PortFromText(const std::string &text, const std::string &where = std::string())
{
    const int32_t n = IntFromText(text, where);
    if (n < 0 || n > 65535)
        throw EConvertError("'" + Shown(text) + "' is not a valid port number" + where);
    return static_cast<uint16_t>(n);
}

uint8_t VersionFromText(const std::string &text, const std::string &where = std::string())
{
    const int32_t n = IntFromText(text, where);
    if (n < 0 || n > 255)
        throw EConvertError("'" + Shown(text) + "' is not a valid SNMP version" + where);
    return static_cast<uint8_t>(n);
}

// The file stores the level and the protocols zero-based.
int32_t ZeroBasedFromText(const std::string &text, const std::string &where)
{
    return static_cast<int32_t>(static_cast<int64_t>(IntFromText(text, where)) + 1);
}

// The address becomes part of the configuration file's path, so it must not leave
// the configuration folder.
void SetDeviceAddress(TStartupParameters &p, const std::string &value)
{
    if (value.find_first_of("/\\") != std::string::npos)
        throw std::runtime_error("'" + value + "' is not a valid device address");
    p.DeviceIP = value;
    p.Device.Address = value;
}

// Switch letters after "/", in the order a parameter is tested for them.
constexpr const char *kSettingSwitches = "RWvtcdmlnAPap";
constexpr const char *kAllSwitches = "IRWvtcdmlnAPap";

bool IsV3Switch(char sw) { return std::strchr("tcdmlnAPap", sw) != nullptr; }

// A switch that opens the parameter is the parameter's switch, whatever the value holds.
char LeadingSwitch(const std::string &param)
{
    if (param.size() >= 2 && param[0] == '/' && param[1] != '\0' && std::strchr(kAllSwitches, param[1]))
        return param[1];
    return 0;
}

// First occurrence of "/" + sw anywhere in the parameter; npos when absent.
size_t FindSwitch(const std::string &param, char sw)
{
    const char pattern[3] = {'/', sw, '\0'};
    return param.find(pattern);
}

void ApplySwitch(TStartupParameters &p, char sw, const std::string &value)
{
    VtSNMPSecurityParams &s = p.Security;
    switch (sw) {
    case 'R':
        s.ReadCommunity = value;
        p.ReadCommunityText = value;
        break;
    case 'W':
        s.WriteCommunity = value;
        p.WriteCommunityText = value;
        break;
    case 'v':
        s.Version = VersionFromText(value);
        break;
    case 't':
        p.Device.Port = PortFromText(value);
        p.AgentPortText = IntToStr(p.Device.Port);
        break;
    case 'c':
        p.Scope.ContextName = value;
        if (!value.empty()) {
            p.ContextNameText = value;
            p.Flags.ContextNameGiven = 1;
        }
        break;
    case 'd':
        p.Scope.ContextEngineID = value;
        p.ContextEngineIdText = value;
        break;
    case 'm':
        s.SecurityModel = StrToInt(value);
        p.SecurityModelText = IntToStr(s.SecurityModel);
        break;
    case 'l':
        s.SecurityLevel = StrToInt(value);
        if (s.SecurityLevel != 0) {
            p.Flags.SecurityLevelGiven = 1;
            p.SecurityLevelText = IntToStr(s.SecurityLevel);
        }
        break;
    case 'n':
        s.SecurityName = value;
        p.SecurityNameText = value;
        break;
    case 'A':
        s.AuthPassword = value;
        if (!value.empty()) {
            p.Flags.AuthPasswordGiven = 1;
            p.AuthPasswordText = value;
        }
        break;
    case 'P':
        s.PrivPassword = value;
        if (!value.empty()) {
            p.PrivPasswordText = value;
            p.Flags.PrivPasswordGiven = 1;
        }
        break;
    case 'a':
        s.AuthProtocol = StrToInt(value);
        if (s.AuthProtocol != 0) {
            p.AuthProtocolText = IntToStr(s.AuthProtocol);
            p.Flags.AuthProtocolGiven = 1;
        }
        break;
    case 'p':
        s.PrivProtocol = StrToInt(value);
        if (s.PrivProtocol != 0) {
            p.PrivProtocolText = IntToStr(s.PrivProtocol);
            p.Flags.PrivProtocolGiven = 1;
        }
        break;
    default:
        break;
    }
}

}  // namespace

std::string DeviceConfigFileName(const TStartupParameters &p)
{
    return p.ConfigurationDirectory + p.DeviceIP + ".cfg";
}

void ReadDeviceConfigFile(TStartupParameters &p)
{
    const std::string fileName = DeviceConfigFileName(p);
    // Read once, as the other start-up files are: a regular file of bounded size, opened
    // without waiting (a FIFO put in its place would hold start-up forever), and every
    // key taken from that one reading.
    std::string text, problem;
    switch (ReadRegularFile(fileName, DeviceConfigFileLimit, true, text, problem)) {
    case FileRead::Ok: break;
    case FileRead::Refused: throw std::runtime_error(Shown(problem));
    case FileRead::Missing:
        // A file that is there but cannot be opened would read as empty keys: say so instead.
        if (FileExists(fileName))
            throw std::runtime_error("'" + Shown(fileName) + "' cannot be read");
        p.Flags.ConfigFileFound = 0;
        return;
    }
    p.Flags.ConfigFileFound = 1;
    const VtIni ini(fileName, std::move(text));
    auto read = [&](const char *key) { return ini.ReadString(DeviceConfigSection, key, ""); };
    auto at = [&](const char *key) { return FileKey(fileName, key); };
    VtSNMPSecurityParams &s = p.Security;

    p.Device.Port = PortFromText(read("AgentPort"), at("AgentPort"));
    p.AgentPortText = IntToStr(p.Device.Port);

    p.VersionText = read("Version");
    s.Version = VersionFromText(read("Version"), at("Version"));

    std::string v = read("ContextName");
    if (!v.empty()) {
        p.Scope.ContextName = v;
        p.ContextNameText = v;
        p.Flags.ContextNameGiven = 1;
    }

    v = read("ContextEngineID");
    p.Scope.ContextEngineID = v;
    p.ContextEngineIdText = v;

    s.SecurityModel = IntFromText(read("SecurityModel"), at("SecurityModel"));
    p.SecurityModelText = IntToStr(s.SecurityModel);

    v = read("SecurityLevel");
    if (v != "0") {
        s.SecurityLevel = ZeroBasedFromText(v, at("SecurityLevel"));
        p.SecurityLevelText = IntToStr(s.SecurityLevel);
        p.Flags.SecurityLevelGiven = 1;
    }

    v = read("SecurityName");
    s.SecurityName = v;
    p.SecurityNameText = v;

    v = read("AuthProtocol");
    if (v != "0") {
        s.AuthProtocol = ZeroBasedFromText(v, at("AuthProtocol"));
        p.AuthProtocolText = IntToStr(s.AuthProtocol);
        p.Flags.AuthProtocolGiven = 1;
    }

    v = read("PrivProtocol");
    if (v != "0") {
        s.PrivProtocol = ZeroBasedFromText(v, at("PrivProtocol"));
        p.PrivProtocolText = IntToStr(s.PrivProtocol);
        p.Flags.PrivProtocolGiven = 1;
    }

    v = read("AuthPassword");
    if (!v.empty()) {
        s.AuthPassword = v;
        p.AuthPasswordText = v;
        p.Flags.AuthPasswordGiven = 1;
    }

    v = read("PrivPassword");
    if (!v.empty()) {
        s.PrivPassword = v;
        p.PrivPasswordText = v;
        p.Flags.PrivPasswordGiven = 1;
    }
}

bool SnmpV3GateOpen(const TStartupParameters &p)
{
    return p.VersionText == "3" || p.Security.Version == 3;
}

void ApplyCommandLine(const std::vector<std::string> &params, TStartupParameters &p)
{
    for (const std::string &param : params) {
        char sw = LeadingSwitch(param);
        size_t valueAt = 2;
        if (!sw) {
            const size_t at = FindSwitch(param, 'I');
            if (at != std::string::npos) {
                sw = 'I';
                valueAt = at + 2;
            }
        }
        if (sw == 'I') {
            SetDeviceAddress(p, param.substr(valueAt));
            continue;
        }

        // The file is read again before every further parameter, so its keys win over
        // switches given earlier.
        ReadDeviceConfigFile(p);

        if (!sw) {
            for (const char *c = kSettingSwitches; *c; ++c) {
                const size_t at = FindSwitch(param, *c);
                if (at != std::string::npos) {
                    sw = *c;
                    valueAt = at + 2;
                    break;
                }
            }
        }
        if (!sw)
            continue;
        if (IsV3Switch(sw) && !SnmpV3GateOpen(p))
            continue;
        ApplySwitch(p, sw, param.substr(valueAt));
    }
}

void SetProgramParameters(std::vector<std::string> params) { StoredParameters() = std::move(params); }

const std::vector<std::string> &ProgramParameters() { return StoredParameters(); }
