/*
 * Looks up one key of one section in ini-style text read line by line, either from a file or from
 * a string, with the same rules for both. Lookup stops at the first matching key and otherwise
 * returns the default, and every result passes through Cut.
 */
#include "platform/IniFile.h"

#include <fstream>
#include <sstream>

#include "platform/DateTime.h"
#include "platform/Files.h"

namespace {

std::string TrimBlanks(const std::string &s)
{
    size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    size_t last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::string Cut(std::string value, std::size_t bufferSize)
{
    if (bufferSize == 0)
        return std::string();
    // Keeps at most bufferSize - 1 characters: bufferSize 4 turns "abcdef" into "abc", and a
    // bufferSize of 0 gives an empty string.
    if (value.size() > bufferSize - 1)
        value.resize(bufferSize - 1);
    return value;
}

}  // namespace

namespace {

std::string Lookup(std::istream &in, const std::string &section, const std::string &key, const std::string &def,
                   std::size_t bufferSize)
{
    const std::string wantedSection = TrimBlanks(section);
    const std::string wantedKey = TrimBlanks(key);
    bool inSection = false;
    std::string line;
    while (std::getline(in, line)) {
        std::string t = TrimBlanks(line);
        if (t.empty() || t[0] == ';' || t[0] == '#')
            continue;
        if (t[0] == '[') {
            size_t close = t.find(']');
            // A header without ']' takes the rest of the line as its name. Each header sets
            // inSection again, so a repeated section is searched again wherever it reappears.
            std::string name = TrimBlanks(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            inSection = AnsiSameText(name, wantedSection);
            continue;
        }
        if (!inSection)
            continue;
        // Lines inside the section that have no '=' are skipped.
        size_t eq = t.find('=');
        if (eq == std::string::npos)
            continue;
        if (AnsiSameText(TrimBlanks(t.substr(0, eq)), wantedKey))
            return Cut(TrimBlanks(t.substr(eq + 1)), bufferSize);
    }
    return Cut(def, bufferSize);
}

}  // namespace

std::string IniReadString(const std::string &fileName, const std::string &section,
                          const std::string &key, const std::string &def, std::size_t bufferSize)
{
    std::ifstream in(NativePath(fileName), std::ios::binary);
    // A file that cannot be opened gives the default, cut the same way.
    if (!in)
        return Cut(def, bufferSize);
    return Lookup(in, section, key, def, bufferSize);
}

std::string IniTextReadString(const std::string &text, const std::string &section, const std::string &key,
                              const std::string &def, std::size_t bufferSize)
{
    std::istringstream in(text);
    return Lookup(in, section, key, def, bufferSize);
}
