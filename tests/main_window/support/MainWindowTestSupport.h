/*
 * Scoped helpers for tests, each putting something back when it is destroyed. TempFolder makes a
 * fresh folder under /tmp and removes it with everything in it. ScopedEnv and ScopedCwd set an
 * environment variable or the current folder and restore the earlier state. RegistryFile builds
 * the text of a registry file. Because restoring happens in destructors, the order in which a test
 * declares these objects decides the order in which they are undone.
 */
#pragma once
// Temporary folders, environment variables and current folders that put themselves back.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace mw_test {

class TempFolder {
public:
    TempFolder()
    {
        char pattern[] = "/tmp/vt_mainwindow_XXXXXX";
        // If mkdtemp fails, Path stays empty and the destructor removes nothing.
        if (mkdtemp(pattern))
            Path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;  // a folder already gone is fine
        if (!Path.empty())
            std::filesystem::remove_all(Path, ignored);
    }
    // Copying is deleted so that two objects never remove the same folder.
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    std::string Write(const std::string &name, const std::string &contents, bool executable = false) const
    {
        const std::string file = Path + "/" + name;
        // Parent folders of a nested name such as "Conf/MBF/d1.cfg" are made first.
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        // A failed open is reported as a non-fatal failure, and the path is still returned.
        EXPECT_TRUE(out.good()) << file;
        out << contents;
        out.close();
        if (executable)
            chmod(file.c_str(), 0755);
        return file;
    }
    std::string Read(const std::string &name) const { return ReadFile(Path + "/" + name); }
    // Returns an empty string for a file that cannot be opened.
    static std::string ReadFile(const std::string &file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Path;
};

class ScopedEnv {
public:
    ScopedEnv(const char *name, const std::string &value) : Name(name)
    {
        // Had records whether the variable existed, so the destructor unsets one that was absent
        // instead of leaving it set.
        if (const char *old = std::getenv(name)) {
            Had = true;
            Old = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (Had)
            setenv(Name.c_str(), Old.c_str(), 1);
        else
            unsetenv(Name.c_str());
    }

private:
    std::string Name, Old;
    bool Had = false;
};

class ScopedCwd {
public:
    // Old is taken in the initialiser list, before the folder changes.
    explicit ScopedCwd(const std::string &folder) : Old(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~ScopedCwd()
    {
        std::error_code ignored;
        // Errors are ignored so that the destructor never throws.
        std::filesystem::current_path(Old, ignored);
    }

private:
    std::filesystem::path Old;
};

// A registry file for the program: [key] sections with "name"="value" lines.
inline std::string RegistryFile(const std::string &moduleHelpPath, const std::string &configDirectory)
{
    std::string text;
    // An empty argument leaves its whole section out of the file.
    if (!moduleHelpPath.empty())
        text += "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Veltra\\Modules\\HelpPath]\n"
                "1.3.6.1.4.1.32473.11.70.9=" + moduleHelpPath + "\n";
    if (!configDirectory.empty())
        text += "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Veltra\\Tessel5.1\\MibFile]\nPath=" + configDirectory + "\n";
    return text;
}

}  // namespace mw_test
