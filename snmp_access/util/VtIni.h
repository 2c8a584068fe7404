#pragma once
// Reads values from an ini file (the per-device configuration file).

#include <string>

class VtIni {
public:
    explicit VtIni(std::string fileName) : FileName(std::move(fileName)) {}
    std::string FileName;  // holds no open file, caches nothing

    // The value trimmed of blanks and control characters; the default, unchanged,
    // when the value is empty or missing. Values are cut at 4095 characters.
    std::string ReadString(const std::string &section, const std::string &key,
                           const std::string &def) const;
};
