/*
 * Checks typed IPv4 and hex texts, showing a message on each refusal, and keeps the access flags
 * of SNMP variables around a request. The scanners return through Refuse, so a refusal shows its
 * text and yields false in one step. TExcludedColumns overwrites the chosen items' flags in its
 * constructor and writes the saved ones back in its destructor, so the list it refers to must
 * outlive it.
 */
#include "dialogs/common/TextValidators.h"

#include "platform/Dialogs.h"
#include "snmp_access/VtPartialData.h"
#include "snmp_access/VtSNMPRequest2Controls.h"
#include "snmp_access/VtSNMPVarList.h"

namespace {

const char *const IpMessage = "Please input a valid ip";
const char *const MacMessage = "Invalid MAC address";
// Only the first fifteen characters of an address text are judged.
constexpr size_t IpScanLength = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool Refuse(const std::string &Message)
{
    ShowMessage(Message);
    return false;
}

// The decimal value of an octet text; false for an empty text or one past any octet.
bool OctetValue(const std::string &Octet, long &Value)
{
    if (Octet.empty())
        return false;
    Value = 0;
    for (char c : Octet) {
        Value = Value * 10 + (c - '0');
        if (Value > 100000)
            Value = 100000;  // far enough past 255 to stay refused without overflowing
    }
    return true;
}

bool AcceptableOctet(const std::string &Octet, long Value)
{
    if (Value >= 1 && Value <= 255)
        return true;
    // Leading zeros pass when the value is nonzero: "001" is 1 and accepted. "0" is accepted,
    // while "00" or "000" is refused by the find.
    return Value == 0 && Octet.find("00") == std::string::npos;
}

}  // namespace

bool IsValidIpTextWith(const std::string &Text, const std::string &DotMessage, const std::string &OtherMessage)
{
    int dots = 0;
    std::string octet;
    const size_t end = Text.size() < IpScanLength ? Text.size() : IpScanLength;
    for (size_t i = 0; i < end; ++i) {
        const char c = Text[i];
        if (IsDigit(c)) {
            octet += c;
        } else if (c == '.') {
            // The look-ahead tests against the full text length, not end, so a dot at index 14
            // followed by a digit still passes here.
            if (i + 1 >= Text.size() || !IsDigit(Text[i + 1]))
                return Refuse(DotMessage);
            ++dots;
            if (i == 0)
                return Refuse(DotMessage);
            if (octet.size() >= 4)
                return Refuse(OtherMessage);
            long v = 0;
            if (!OctetValue(octet, v) || !AcceptableOctet(octet, v))
                return Refuse(OtherMessage);
            octet.clear();
        } else {
            return Refuse(OtherMessage);
        }
    }
    // A text whose sixteenth character follows a closing dot leaves no last octet to judge.
    long v = 0;
    if (!OctetValue(octet, v) || !AcceptableOctet(octet, v))
        return Refuse(OtherMessage);
    // Exactly three dots make four octets: "1.2.3" and "1.2.3.4.5" are both refused here.
    if (dots != 3)
        return Refuse(OtherMessage);
    return true;
}

bool IsDottedQuadText(const std::string &Text) { return VtIsDottedQuad(Text); }

bool IsValidIpText(const std::string &Text)
{
    if (Text.empty())
        return Refuse(IpMessage);
    return IsValidIpTextWith(Text, IpMessage, IpMessage);
}

bool HasHexDigitsPrefix(const std::string &Text, int Digits)
{
    if (Digits < 0 || Text.size() < static_cast<size_t>(Digits))
        return false;
    for (int i = 0; i < Digits; ++i)
        if (!IsHexDigit(Text[static_cast<size_t>(i)]))
            return false;
    return true;
}

bool IsValidHexText(const std::string &Text, int Digits, const std::string &Message)
{
    // The prefix test plus an exact length: for Digits 12, "001122AABBCC" passes, while a text
    // with separators or a thirteenth character is refused.
    if (!HasHexDigitsPrefix(Text, Digits) || Text.size() != static_cast<size_t>(Digits))
        return Refuse(Message);
    return true;
}

bool IsValidMacText(const std::string &Text) { return IsValidHexText(Text, 12, MacMessage); }

void SaveAccessFlags(const VtSNMPRequest2Controls *Binder, std::vector<int32_t> &Saved)
{
    const VtSNMPVarList &list = Binder->Request->VarList;
    // Saved is resized to the list's count, so any earlier contents beyond it are dropped and each
    // slot is written below.
    Saved.resize(static_cast<size_t>(list.GetCount()));
    for (int i = 0; i < list.GetCount(); ++i)
        Saved[static_cast<size_t>(i)] = list.Item(i)->Access;
}

void RestoreAccessFlags(VtSNMPRequest2Controls *Binder, const std::vector<int32_t> &Saved)
{
    VtSNMPVarList &list = Binder->Request->VarList;
    // Stops at the shorter of the list and Saved, so items added since the save keep their current
    // flags.
    for (int i = 0; i < list.GetCount() && static_cast<size_t>(i) < Saved.size(); ++i)
        list.Item(i)->Access = Saved[static_cast<size_t>(i)];
}

TExcludedColumns::TExcludedColumns(VtSNMPVarList &List, const std::vector<int> &Items, int32_t Flag) : FList(List)
{
    for (int i : Items) {
        // Out-of-range indices are skipped and leave nothing saved.
        if (i < 0 || i >= FList.GetCount())
            continue;
        // The old flag is recorded before Flag overwrites it; an item named twice is saved first
        // with its own flag and then with Flag.
        FSaved.emplace_back(i, FList.Item(i)->Access);
        FList.Item(i)->Access = Flag;
    }
}

TExcludedColumns::TExcludedColumns(VtSNMPRequest2Controls *Binder, const std::vector<int> &Items, int32_t Flag)
    : TExcludedColumns(Binder->Request->VarList, Items, Flag)
{
}

TExcludedColumns::~TExcludedColumns()
{
    // Last first, so an item named twice gets its own flags back.
    for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it)
        FList.Item(it->first)->Access = it->second;
}
