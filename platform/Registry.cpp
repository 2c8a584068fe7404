/*
 * Reads the text registry file and answers key and value queries from it. Load parses the whole
 * file into sections each time it runs, and KeyExists and OpenKey compare the normalised
 * lower-case paths built by FullKey against them. OpenKey copies the matching sections' values
 * into the object; ReadString and ValueExists consult only that copy until CloseKey or the next
 * OpenKey. The reason a file was refused is kept in one static string shared by all instances.
 */
#include "platform/Registry.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/Files.h"
#include "platform/Process.h"

namespace {

// ASCII only: bytes outside A to Z, Latin-1 letters included, keep their case.
std::string Lower(std::string s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string Trim(const std::string &s)
{
    size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// "\SOFTWARE\\Veltra\" -> "software\veltra"; "/" is taken as "\".
std::string NormalKey(const std::string &key)
{
    std::string out;
    for (char c : key) {
        if (c == '/')
            c = '\\';
        // Drops leading and doubled separators, so "a\\\\b" becomes "a\\b".
        if (c == '\\' && (out.empty() || out.back() == '\\'))
            continue;
        out += c;
    }
    while (!out.empty() && out.back() == '\\')
        out.pop_back();
    return Lower(out);
}

const char *RootName(HKEY root)
{
    switch (root) {
    case HKEY_CLASSES_ROOT: return "hkey_classes_root";
    case HKEY_CURRENT_USER: return "hkey_current_user";
    case HKEY_LOCAL_MACHINE: return "hkey_local_machine";
    case HKEY_USERS: return "hkey_users";
    }
    return "";
}

std::string FullKey(HKEY root, const std::string &key)
{
    std::string path = NormalKey(key);
    // An empty path names the root itself: HKEY_USERS with "" gives "hkey_users".
    return path.empty() ? std::string(RootName(root)) : std::string(RootName(root)) + "\\" + path;
}

std::string Unquote(const std::string &s, size_t &pos)
{
    // s[pos] is the opening quote.
    std::string out;
    for (++pos; pos < s.size(); ++pos) {
        if (s[pos] == '\\' && pos + 1 < s.size() && (s[pos + 1] == '\\' || s[pos + 1] == '"'))
            out += s[++pos];
        else if (s[pos] == '"') {
            ++pos;
            break;
        } else
            out += s[pos];
    }
    return out;
}

struct Section {
    std::string key;  // normalised full key
    std::map<std::string, std::string> values;
};

// The registry is a short text: anything larger is refused rather than parsed.
constexpr std::size_t RegistryFileLimit = 16 * 1024 * 1024;

// Handed to ReadRegularFile as the place for its refusal reason; FileProblem returns it.
std::string &LoadProblem()
{
    static std::string problem;
    return problem;
}

std::vector<Section> Load()
{
    std::vector<Section> sections;
    std::string contents;
    // A refused file counts as no registry at all; the reason is kept for the caller to show.
    if (ReadRegularFile(TRegistry::FileName(), RegistryFileLimit, true, contents, LoadProblem()) != FileRead::Ok)
        return sections;
    std::istringstream in(contents);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string t = Trim(line);
        if (t.empty() || t[0] == '#' || t[0] == ';')
            continue;
        // "[HKEY_LOCAL_MACHINE\Software\]" becomes "hkey_local_machine\software", the same form
        // FullKey builds.
        if (t[0] == '[' && t.back() == ']') {
            sections.push_back({NormalKey(t.substr(1, t.size() - 2)), {}});
            continue;
        }
        // Value lines before the first section belong to no key and are dropped.
        if (sections.empty())
            continue;
        std::string name, value;
        size_t pos = 0;
        if (t[0] == '"') {
            name = Unquote(t, pos);
            while (pos < t.size() && (t[pos] == ' ' || t[pos] == '\t'))
                ++pos;
            // A quoted name not followed by "=" makes the whole line be ignored.
            if (pos >= t.size() || t[pos] != '=')
                continue;
        } else {
            pos = t.find('=');
            if (pos == std::string::npos)
                continue;
            name = Trim(t.substr(0, pos));
        }
        ++pos;
        while (pos < t.size() && (t[pos] == ' ' || t[pos] == '\t'))
            ++pos;
        // After a quoted value, anything past the closing quote is dropped; an unquoted value
        // keeps the rest of the line as is.
        if (pos < t.size() && t[pos] == '"')
            value = Unquote(t, pos);
        else
            value = t.substr(pos);
        // The first definition of a value wins.
        sections.back().values.emplace(Lower(name), value);
    }
    return sections;
}

}  // namespace

TRegistry::TRegistry() = default;

std::string TRegistry::FileName()
{
    if (const char *file = std::getenv("VT_REGISTRY_FILE"))
        return file;
    // The executable's own file name names the folder.
    std::string exe = ProgramFileName();
    // Without a known executable, the folder is named "program".
    std::string program = exe.empty() ? std::string("program") : exe.substr(exe.find_last_of('/') + 1);
    std::string base;
    // A relative XDG_CONFIG_HOME is ignored in favour of HOME.
    if (const char *xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char *home = std::getenv("HOME"))
        base = std::string(home) + "/.config";
    else
        return std::string();  // no home: no registry file rather than a shared folder
    return base + "/" + program + "/registry.txt";
}

std::string TRegistry::FileProblem() { return LoadProblem(); }

bool TRegistry::KeyExists(const std::string &key) const
{
    const std::string wanted = FullKey(RootKey, key);
    // The compared prefix includes the trailing "\", so "a\b" matches a section "a\b\c" but not
    // "a\bc".
    for (const Section &s : Load())
        if (s.key == wanted || s.key.compare(0, wanted.size() + 1, wanted + "\\") == 0)
            return true;
    return false;
}

bool TRegistry::OpenKey(const std::string &key, bool canCreate)
{
    // Closing first means a failed open leaves no key open and none of the previous key's values.
    CloseKey();
    const std::string wanted = FullKey(RootKey, key);
    bool found = false;
    for (Section &s : Load()) {
        if (s.key == wanted) {
            found = true;
            // Sections repeated in the file add to the key; earlier values win.
            for (auto &v : s.values)
                Values.emplace(v.first, v.second);
        } else if (s.key.compare(0, wanted.size() + 1, wanted + "\\") == 0) {
            found = true;
        }
    }
    if (!found && !canCreate)
        return false;
    Open = true;
    // Path keeps the caller's spelling, not the normalised form.
    Path = key;
    return true;
}

void TRegistry::CloseKey()
{
    Open = false;
    Path.clear();
    Values.clear();
}

std::string TRegistry::ReadString(const std::string &name) const
{
    // An empty name reads the default value, stored under "@".
    auto it = Values.find(Lower(name.empty() ? "@" : name));
    return it == Values.end() ? std::string() : it->second;
}

bool TRegistry::ValueExists(const std::string &name) const
{
    return Values.count(Lower(name.empty() ? "@" : name)) != 0;
}
