/*
 * Gives each test its own folder under /tmp. The folder is made with mkdtemp when a TempFolder is
 * constructed and removed with all its contents when it is destroyed. Write creates or truncates a
 * file inside the folder and returns the file's full path.
 */
#pragma once
// A private temporary folder per test, removed with everything in it.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

class TempFolder {
public:
    TempFolder()
    {
        char pattern[] = "/tmp/vt_services_XXXXXX";
        if (mkdtemp(pattern))
            Path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;  // a folder already gone is fine
        // An empty Path means mkdtemp failed, so there is nothing to remove.
        if (!Path.empty())
            std::filesystem::remove_all(Path, ignored);
    }
    std::string Write(const std::string &name, const std::string &contents, bool executable = false) const
    {
        std::string file = Path + "/" + name;
        // Binary mode keeps the bytes exactly as given, including CR characters.
        std::FILE *f = std::fopen(file.c_str(), "wb");
        EXPECT_NE(f, nullptr) << file;
        if (f) {
            std::fwrite(contents.data(), 1, contents.size(), f);
            std::fclose(f);
        }
        // Marking the file 0755 lets the test run it as a program.
        if (executable)
            chmod(file.c_str(), 0755);
        return file;
    }
    std::string Path;
};
