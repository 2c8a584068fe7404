#pragma once
// Reads values from an ini file (the per-device configuration file).

#include <string>

class VtIni {
public:
    explicit VtIni(std::string fileName) : FileName(std::move(fileName)) {}
    // Values from a file's text read once (the file named for messages only).
    VtIni(std::string fileName, std::string text)
        : FileName(std::move(fileName)), Text(std::move(text)), FromText(true)
    {
    }
    std::string FileName;  // read at every call unless the text was given; holds no open file

    // The value trimmed of blanks and control characters; the default, unchanged,
    // when the value is empty or missing. Values are cut at 4095 characters.
    std::string ReadString(const std::string &section, const std::string &key,
                           const std::string &def) const;

private:
    std::string Text;
    bool FromText = false;
};
