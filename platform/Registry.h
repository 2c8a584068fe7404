#pragma once
// Read-only stand-in for the system registry.
//
// The registry is a plain text file. Its path is the environment variable
// VT_REGISTRY_FILE; without it, $XDG_CONFIG_HOME/<program>/registry.txt, or
// ~/.config/<program>/registry.txt when XDG_CONFIG_HOME is unset, <program> being the
// file name of the running executable. The file is read afresh on every OpenKey.
//
// Format (regedit-like):
//     # comment (also ';')
//     [HKEY_LOCAL_MACHINE\SOFTWARE\Veltra\Modules\HelpPath]
//     "1.3.6.1.4.1.32473.11.70.9"="C:\\Program Files\\Module\\help\\"
//     Path=/opt/host/bin/
// A section names a key by its root and path. A value line is "name"="text" (inside
// the quotes \\ stands for \ and \" for ") or name=text (the rest of the line as it
// is). "@" names the key's default value. Key and value names are compared without
// regard to case; leading and trailing "\" of key paths do not matter. A key exists
// when it has a section or when a section lies below it. Nothing is ever written:
// opening a missing key with create succeeds and leaves the file alone.

#include <map>
#include <string>

enum class HKEY { HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS };
constexpr HKEY HKEY_CLASSES_ROOT = HKEY::HKEY_CLASSES_ROOT;
constexpr HKEY HKEY_CURRENT_USER = HKEY::HKEY_CURRENT_USER;
constexpr HKEY HKEY_LOCAL_MACHINE = HKEY::HKEY_LOCAL_MACHINE;
constexpr HKEY HKEY_USERS = HKEY::HKEY_USERS;

class TRegistry {
public:
    TRegistry();

    HKEY RootKey = HKEY_LOCAL_MACHINE;

    // Opens a key below RootKey. A missing key fails unless canCreate, which succeeds
    // without writing anything (the key then has no values).
    bool OpenKey(const std::string &key, bool canCreate);
    bool OpenKeyReadOnly(const std::string &key) { return OpenKey(key, false); }
    void CloseKey();
    bool KeyExists(const std::string &key) const;

    // The string value of the open key; empty when the value or the key is missing.
    std::string ReadString(const std::string &name) const;
    bool ValueExists(const std::string &name) const;

    // The key now open ("" when none), as given to OpenKey.
    std::string CurrentPath() const { return Path; }

    // The file the registry is read from.
    static std::string FileName();
    // Why the file was refused at its last reading (not a regular file, larger than
    // 16 MiB, unreadable), naming it; empty when it was read or is missing. A refused
    // file reads as an empty registry.
    static std::string FileProblem();

private:
    std::string Path;
    bool Open = false;
    std::map<std::string, std::string> Values;  // lower-case name -> text
};
