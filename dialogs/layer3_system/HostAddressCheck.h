#pragma once
// The host-address check of the IP interface and system log host dialogs: a dotted quad whose
// first octet and special values are judged by a table of address categories, each allowed or
// not. Each dialog holds its own table.

#include <string>

struct THostIpCategory {
    char Name[33];
    bool Allowed;
};

// Categories by position in every table.
enum THostIpCategoryIndex {
    hicUnixStyle,
    hicAllZero,
    hicAllBroadcast,
    hicLanBroadcast,
    hicLocalHost,
    hicClassA,
    hicClassB,
    hicClassC,
    hicClassD,
    hicClassE,
    hicZeroAboveNonZero,
    hicCount
};

// True when the text is an acceptable host address by the table; shows no message.
bool IsAcceptableHostIpText(const std::string &Text, const THostIpCategory (&Categories)[hicCount]);
