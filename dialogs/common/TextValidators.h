#pragma once
// Checks of typed address texts before a write, and leaving columns out of one SET.
// A validator never changes the text; on a refusal it shows its message once and returns false.

#include <cstdint>
#include <string>
#include <vector>

class VtSNMPVarList;
class VtSNMPRequest2Controls;

// A dotted quad; refusals show "Please input a valid ip". An empty text is refused.
bool IsValidIpText(const std::string &Text);

// The same scan without the empty-text test, with a message for a dot in first position or a
// dot not followed by a digit, and one for every other refusal.
bool IsValidIpTextWith(const std::string &Text, const std::string &DotMessage, const std::string &OtherMessage);

// Four decimal numbers 0-255 and nothing else (the whole text is judged); shows nothing.
bool IsDottedQuadText(const std::string &Text);

// Exactly Digits hex digits; else shows Message.
bool IsValidHexText(const std::string &Text, int Digits, const std::string &Message);

// Twelve hex digits; refusals show "Invalid MAC address".
bool IsValidMacText(const std::string &Text);

// The first Digits characters are hex digits; what follows is not looked at; shows nothing.
bool HasHexDigitsPrefix(const std::string &Text, int Digits);

// The access flags of every item of the binder's list, in item order.
void SaveAccessFlags(const VtSNMPRequest2Controls *Binder, std::vector<int32_t> &Saved);
// Writes saved flags back item by item.
void RestoreAccessFlags(VtSNMPRequest2Controls *Binder, const std::vector<int32_t> &Saved);

// Leaves the given items out of every request while it lives, by giving them Flag (invalid, or
// readonly where a dialog does so), and puts their own flags back when it goes, whichever way
// the action ends.
class TExcludedColumns {
public:
    TExcludedColumns(VtSNMPVarList &List, const std::vector<int> &Items, int32_t Flag);
    TExcludedColumns(VtSNMPRequest2Controls *Binder, const std::vector<int> &Items, int32_t Flag);
    ~TExcludedColumns();
    TExcludedColumns(const TExcludedColumns &) = delete;
    TExcludedColumns &operator=(const TExcludedColumns &) = delete;

private:
    VtSNMPVarList &FList;
    std::vector<std::pair<int, int32_t>> FSaved;
};
