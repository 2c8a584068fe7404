/*
 * Holds the built-in message tables, the SNMP statuses mapped onto one negative code space, and
 * the exception that carries a code with its text. Each VtTextTable global points at one built-in
 * array and, once ReadTextLines has filled it from a file, at its own copy of the texts.
 * VtSNMPMapStatus turns library statuses and SNMP error-status values into unified codes, and
 * Locate turns a unified code back into a table and index. VtMessageText and VtRaise read the text
 * only when it is asked for, so texts replaced at start-up show up in every later message.
 */
#include "snmp_access/VtSNMPMessages.h"

#include <cstdio>
#include <vector>

#include "platform/Files.h"

namespace {

// Codes -1 to -18 reach texts 1 to 18 through Locate's offset of 1; text 0 is read only by its
// index.
const char *const CommonBuiltIn[] = {
    "Ok!",
    "Bad logic operand!",
    "Bad format specifier of edit's constraint!",
    "Empty value is not allowed!",
    "Please enter a string whose length is less than [MAXLEN]!",
    "Please enter a string whose length is [LEN]!",
    "Please enter a hex string whose length is less than [MAXLEN]!",
    "Please enter a hex string whose length is [LEN]!",
    "Please enter a number between [MIN] and [MAX]!",
    "Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is less than [MAXCOUNT]!",
    "Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is equal to [COUNT]!",
    "Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,each number is between [MIN] and [MAX]!",
    "Out of range at index of array or list!",
    "Destination buffer is undersize!",
    "The source to dncrypt is not encrypted!",
    "Fail to read data from file([FILENAME])!",
    "Fail to write data to file([FILENAME])!",
    "Fail to write value in ini file([FILENAME])!",
    "Fail to read option data from file([FILENAME])!",
};

// SNMP error-status s (1 to 18) maps to code -100 - s and text s - 1. For example, status 2 gives
// code -102 and text 1.
const char *const SnmpStatusBuiltIn[] = {
    "(SNMP) Response PDU Too Big!",
    "(SNMP) Variable does not exist!",
    "(SNMP) Cannot modify variable: Bad Value!",
    "(SNMP) Cannot modify object, Read Only!",
    "(SNMP) Cannot perform operation, General Error!",
    "(SNMP) Cannot access variable, No Access!",
    "(SNMP) Cannot create/modify variable, Wrong Type!",
    "(SNMP) Cannot create/set variable, Wrong Length!",
    "(SNMP) Cannot create/set variable, Wrong Encoding!",
    "(SNMP) Cannot create/set variable, Wrong Value!",
    "(SNMP) Cannot create variable, Creation Not Allowed!",
    "(SNMP) Cannot create/set variable, Inconsistent Value!",
    "(SNMP) Cannot create/set variable, Resource Unavailable!",
    "(SNMP) Cannot create/set variable, Commit Failed!",
    "(SNMP) Cannot create/set variable, Undo Failed!",
    "(SNMP) Cannot perform operation, Authorization Error!",
    "(SNMP) Cannot create/set variable, Not Writable!",
    "(SNMP) Cannot create variable, Inconsistent Name!",
};

// Status s from -1402 to -1418 maps to code s + 1201: -1402 gives -201 and text 0, and -1418 gives
// -217 and text 16.
const char *const SnmpV3BuiltIn[] = {
    "(SNMPv3) Unsupported Security Model!",
    "(SNMPv3) Message not in Time Window!",
    "(SNMPv3) Received same Message twice!",
    "(SNMPv3) Invalid Message!",
    "(SNMPv3) Invalid EngineID!",
    "(SNMPv3) v3MP not initialized!",
    "(SNMPv3) Parse Error!",
    "(SNMPv3) Received Message with unknown MsgID!",
    "(SNMPv3) Message does not match known message!",
    "(SNMPv3) Community format error!",
    "(SNMPv3) Unknown UserName!",
    "(SNMPv3) Build error!",
    "(SNMPv3) USM: error!",
    "(SNMPv3) Unknown pdu handlers!",
    "(SNMPv3) Unavailable Context!",
    "(SNMPv3) Unknown Context!",
    "(SNMPv3) Report sent!",
};

// Status s from 1401 to 1414 maps to code 1100 - s: 1401 gives -301 and text 0, and 1414 gives
// -314 and text 13.
const char *const SnmpUsmBuiltIn[] = {
    "(SNMPv3USM) error!",
    "(SNMPv3USM) Configfile write error!",
    "(SNMPv3USM) Unsupported SecurityLevel!",
    "(SNMPv3USM) Unknown SecurityName!",
    "(SNMPv3USM) Encryption error!",
    "(SNMPv3USM) Decryption error!",
    "(SNMPv3USM) Authentication error!",
    "(SNMPv3USM) Authentication failure!",
    "(SNMPv3USM) Parse error!",
    "(SNMPv3USM) Unknown EngineID!",
    "(SNMPv3USM) Message not in TimeWindow!",
    "(SNMPv3USM) Unsupported AuthProtocol!",
    "(SNMPv3USM) Unsupported PrivProtocol!",
    "(SNMPv3USM) Address error!",
};

// Status s from -1 to -23 maps to code s - 400: -1 gives -401 and text 0, and -23 gives -423 and
// text 22.
const char *const SnmpClassBuiltIn[] = {
    "(SNMPClass) Operation failed!",
    "(SNMPClass) Resource unavailable!",
    "(SNMPClass) Internal error!",
    "(SNMPClass) Unsupported function!",
    "(SNMPClass) SNMP request timed out!",
    "(SNMPClass) Received SNMP Response!",
    "(SNMPClass) Received SNMP Notification (trap or inform)!",
    "(SNMPClass) Closing session with outstanding requests!",
    "(SNMPClass)Unknown error code!",
    "(SNMPClass) Class not valid!",
    "(SNMPClass) Invalid Pdu!",
    "(SNMPClass) Invalid Target!",
    "(SNMPClass) Invalid (null) Callback Function!",
    "(SNMPClass) Invalid Request Id!",
    "(SNMPClass) Invalid Notification Id!",
    "(SNMPClass) SNMP Operation not supported on specified Target!",
    "(SNMPClass) Invalid Object Identifier!",
    "(SNMPClass) Invalid Address!",
    "(SNMPClass) Agent indicates error in SNMP request!",
    "(SNMP Class) Transport is not supported!",
    "(SNMPClass) Transport is in use!",
    "(SNMPClass) Transport operation failed!",
    "(SNMPClass) Blocked Mode Shutdown!",
};

// Text 0 belongs to code 0 and text k to code -(500 + k). Text 28 (code -528) is the fallback for
// every code or status outside the bands.
const char *const VtSNMPBuiltIn[] = {
    "(VtSNMP++) Ok!",
    "(VtSNMP++) Fail to read SNMP variables from file([FILENAME])!",
    "(VtSNMP++) Bad format at line([LINENO])in SNMP variables file([FILENAME])!",
    "(VtSNMP++) Bad item type at line([LINENO])in SNMP variables file([FILENAME])!",
    "(VtSNMP++) Bad syntax at line([LINENO])in SNMP variables file([FILENAME])!",
    "(VtSNMP++) Bad access type at line([LINENO])in SNMP variables file([FILENAME])!",
    "(VtSNMP++) Cannot create the global VtSNMP++ session!",
    "(VtSNMP++) Error when loading SNMP engine boots counter!",
    "(VtSNMP++) Error when saving SNMP engine boots counter!",
    "(VtSNMP++) Invalid IP Address or DNS name!",
    "(VtSNMP++) Can't send get-next command for a SNMP variable list with single value!",
    "(VtSNMP++) Bad SNMP syntax!",
    "(VtSNMP++) Null value in the expression!",
    "(VtSNMP++) Bad SNMP syntax in the expression!",
    "(VtSNMP++) Bad key count of SNMP variable list!",
    "(VtSNMP++) Bad item type of SNMP variable list!",
    "(VtSNMP++) Bad item type of associated SNMP variable list!",
    "(VtSNMP++) Bad syntax of the associated SNMP variable's (partial) data!",
    "(VtSNMP++) Bad value of the associated SNMP variable's (partial) data!",
    "(VtSNMP++) Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!",
    "(VtSNMP++) No reference option list for a SNMP variable's (partial) data associating with a optional visual control!",
    "(VtSNMP++) Bad type of the associated visual control!",
    "(VtSNMP++) Count of the associated visual controls is not enough!",
    "(VtSNMP++) No system start time for the time whose data source is the SNMP variable's (partial) data with syntax timeticks!",
    "(VtSNMP++) Count of the value items for the chart's history data is not enough!",
    "(VtSNMP++) Log database is not connected!",
    "(VtSNMP++) Log database field not found!",
    "(VtSNMP++) Bad syntax for the history chart of log!",
    "(VtSNMP++) Unknown error code!",
};

// No code band reaches these two templates; callers pick them by index.
const char *const StatusLineBuiltIn[] = {
    "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].",
    "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].",
};

// Element count of a built-in array, worked out at compile time, so each table's Size always
// matches its array.
template <size_t N>
constexpr int CountOf(const char *const (&)[N]) { return static_cast<int>(N); }

// Bytes are read as unsigned, so only bytes up to the space, plus DEL, count as blank; bytes from
// 0x80 up do not.
bool IsBlankOrControl(unsigned char c) { return c <= ' ' || c == 0x7F; }

// An empty piece also counts as blank.
bool BlankAfterTrim(const std::string &line)
{
    for (unsigned char c : line)
        if (!IsBlankOrControl(c))
            return false;
    return true;
}

// Splits the file as a 1024-byte line buffer reads it: a line longer than 1023
// characters comes out as several pieces; each piece keeps its line feed.
std::vector<std::string> ReadPieces(const std::string &contents)
{
    std::vector<std::string> pieces;
    size_t pos = 0;
    // Each pass takes at most 1023 characters, ending early just after a line feed. A
    // 2500-character line plus its line feed comes out as pieces of 1023, 1023 and 455 characters.
    while (pos < contents.size()) {
        size_t end = pos;
        while (end < contents.size() && end - pos < 1023) {
            if (contents[end++] == '\n')
                break;
        }
        pieces.push_back(contents.substr(pos, end - pos));
        pos = end;
    }
    return pieces;
}

// When the character before last is a carriage return, the last two characters go (the CR LF end);
// otherwise a single final LF or CR goes.
std::string WithoutLineEnd(std::string piece)
{
    size_t n = piece.size();
    if (n >= 2 && piece[n - 2] == '\r')
        piece.resize(n - 2);
    else if (n >= 1 && (piece[n - 1] == '\n' || piece[n - 1] == '\r'))
        piece.resize(n - 1);
    return piece;
}

}  // namespace

VtTextTable VtCommonTexts(CommonBuiltIn, CountOf(CommonBuiltIn));
VtTextTable VtSnmpStatusTexts(SnmpStatusBuiltIn, CountOf(SnmpStatusBuiltIn));
VtTextTable VtSnmpV3Texts(SnmpV3BuiltIn, CountOf(SnmpV3BuiltIn));
VtTextTable VtSnmpUsmTexts(SnmpUsmBuiltIn, CountOf(SnmpUsmBuiltIn));
VtTextTable VtSnmpClassTexts(SnmpClassBuiltIn, CountOf(SnmpClassBuiltIn));
VtTextTable VtSNMPTexts(VtSNMPBuiltIn, CountOf(VtSNMPBuiltIn));
VtTextTable VtStatusLineTemplates(StatusLineBuiltIn, CountOf(StatusLineBuiltIn));

// Locate's band counts depend on these sizes: 18 codes for the 19 common texts and 28 codes for
// the 29 access-library texts, whose text 0 is only reached by code 0.
static_assert(CountOf(CommonBuiltIn) == 19 && CountOf(SnmpStatusBuiltIn) == 18 &&
                  CountOf(SnmpV3BuiltIn) == 17 && CountOf(SnmpUsmBuiltIn) == 14 &&
                  CountOf(SnmpClassBuiltIn) == 23 && CountOf(VtSNMPBuiltIn) == 29,
              "message tables keep their sizes: replacement files number their lines");

// Once Replaced exists it holds every text, so the built-in array is no longer read.
std::string VtTextTable::Text(int k) const
{
    if (k < 0 || k >= Size)
        return std::string();
    if (Replaced)
        return Replaced[k];
    return BuiltIn[k];
}

void VtTextTable::Replace(int k, std::string text)
{
    if (k < 0 || k >= Size)
        return;
    // The first replacement copies all built-in texts, so the indexes a file leaves alone still
    // read their built-in text.
    if (!Replaced) {
        Replaced.reset(new std::string[static_cast<size_t>(Size)]);
        for (int i = 0; i < Size; ++i)
            Replaced[i] = BuiltIn[i];
    }
    Replaced[k] = std::move(text);
}

// The tests run in this order. Statuses 0, 1400 and -1401 all count as success. For example,
// status 5 gives (-105, text 4).
std::pair<int, std::string> VtSNMPMapStatus(int s)
{
    if (s == 0 || s == 1400 || s == -1401)
        return {0, VtSNMPTexts.Text(0)};
    if (s >= 1401 && s <= 1414)
        return {1100 - s, VtSnmpUsmTexts.Text(s - 1401)};
    if (s >= -1418 && s <= -1402)
        return {s + 1201, VtSnmpV3Texts.Text(-1402 - s)};
    if (s >= 1 && s <= 18)
        return {-100 - s, VtSnmpStatusTexts.Text(s - 1)};
    if (s >= -23 && s <= -1)
        return {s - 400, VtSnmpClassTexts.Text(-1 - s)};
    return {VT_UNKNOWN_ERROR, VtSNMPTexts.Text(28)};
}

namespace {
// The table and index of a unified code, or nullptr when the code is outside the bands.
const VtTextTable *Locate(int code, int &index)
{
    // Code 0 lies in no band, so it is handled before the loop.
    if (code == 0) {
        index = 0;
        return &VtSNMPTexts;
    }
    struct Band { int first; int count; const VtTextTable *table; int offset; };
    const Band bands[] = {
        {-1, 18, &VtCommonTexts, 1},
        {-101, 18, &VtSnmpStatusTexts, 0},
        {-201, 17, &VtSnmpV3Texts, 0},
        {-301, 14, &VtSnmpUsmTexts, 0},
        {-401, 23, &VtSnmpClassTexts, 0},
        {-501, 28, &VtSNMPTexts, 1},
    };
    // k is the distance into the band. For example, code -105 gives k = 4 in the status band; code
    // -501 gives k = 0 and, with offset 1, text 1; code -528 gives text 28. Positive codes make k
    // negative in every band, so they return nullptr.
    for (const Band &b : bands) {
        int k = b.first - code;  // 0 for the first code of the band
        if (k >= 0 && k < b.count) {
            index = k + b.offset;
            return b.table;
        }
    }
    return nullptr;
}
}  // namespace

std::string VtMessageText(int code)
{
    int index = 0;
    const VtTextTable *table = Locate(code, index);
    // Codes outside every band read the unknown-error text.
    if (!table)
        return VtSNMPTexts.Text(28);
    return table->Text(index);
}

// The result is empty on success. On failure it holds the reason from ReadRegularFile.
std::string ReadTextLines(VtTextTable &table, const std::string &path)
{
    // Read once: the file cannot change between counting and replacing. A table is a
    // few kilobytes; a larger file, a FIFO or a device is not one.
    constexpr size_t TableFileLimit = 1024 * 1024;
    std::string contents, problem;
    if (ReadRegularFile(path, TableFileLimit, true, contents, problem) != FileRead::Ok)
        return problem;

    std::vector<std::string> texts;
    // Blank pieces are skipped and not counted, so a file with the lines "A", blank, "B" sets text
    // 0 to A and text 1 to B. A line longer than 1023 characters fills several texts.
    for (const std::string &piece : ReadPieces(contents))
        if (!BlankAfterTrim(piece))
            texts.push_back(WithoutLineEnd(piece));
    if (texts.empty())
        return std::string();
    // Lines beyond the table's count are ignored. With fewer lines, only the first texts change.
    for (int k = 0; k < table.Count() && k < static_cast<int>(texts.size()); ++k)
        table.Replace(k, texts[static_cast<size_t>(k)]);
    return std::string();
}

// HelpContext keeps the unified code, and Message keeps the text as it read when the exception was
// built.
VtException::VtException(int code, std::string message)
    : Message(std::move(message)), HelpContext(code)
{
}

// The pointer stays valid only while this exception object lives.
const char *VtException::what() const noexcept { return Message.c_str(); }

void VtRaise(int code)
{
    int index = 0;
    // A code outside the bands is raised as -528, in both its code and its text.
    if (!Locate(code, index))
        code = VT_UNKNOWN_ERROR;
    throw VtException(code, VtMessageText(code));
}

void VtRaiseStatus(int status)
{
    // The status is mapped first, so an unknown status raises -528 with the unknown-error text.
    auto mapped = VtSNMPMapStatus(status);
    throw VtException(mapped.first, mapped.second);
}
