#pragma once
// Starts the built program as the host would: its own current folder, environment
// additions, stderr caught in a file; message boxes answer themselves (VT_MSGBOX_AUTO).

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char **environ;
#include <vector>

#include <fcntl.h>

#include "MainWindowTestSupport.h"

namespace mw_test {

class ProgramRun {
public:
    ProgramRun(const std::string &folder, const std::vector<std::string> &params,
               const std::vector<std::pair<std::string, std::string>> &env)
        : ErrFile(folder + "/stderr.txt")
    {
        std::vector<std::string> argv{VT_PROGRAM_PATH};
        argv.insert(argv.end(), params.begin(), params.end());
        // Everything the child needs is made before fork: it only calls what is safe there.
        std::vector<std::pair<std::string, std::string>> all{{"QT_QPA_PLATFORM", "offscreen"},
                                                             {"VT_MSGBOX_AUTO", "1"}};
        all.insert(all.end(), env.begin(), env.end());
        std::vector<std::string> envText;
        for (char **e = environ; *e; ++e) {
            const std::string entry = *e;
            bool replaced = false;
            for (const auto &a : all)
                replaced = replaced || entry.compare(0, a.first.size() + 1, a.first + "=") == 0;
            if (!replaced)
                envText.push_back(entry);
        }
        for (const auto &a : all)
            envText.push_back(a.first + "=" + a.second);
        std::vector<char *> args, envp;
        for (auto &a : argv)
            args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        for (auto &e : envText)
            envp.push_back(const_cast<char *>(e.c_str()));
        envp.push_back(nullptr);
        const std::string cwd = folder;
        Pid = fork();
        if (Pid == 0) {
            if (chdir(cwd.c_str()) != 0)
                _exit(126);
            const int fd = open(ErrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0)
                dup2(fd, 2);
            execve(args[0], args.data(), envp.data());
            _exit(127);
        }
    }
    ~ProgramRun()
    {
        if (Pid > 0 && !Ended) {
            kill(Pid, SIGKILL);
            waitpid(Pid, nullptr, 0);
        }
    }

    // Waits up to timeoutMs for the program to end; true with its exit status when it did.
    bool WaitForExit(int timeoutMs, int &status)
    {
        for (int waited = 0; waited <= timeoutMs; waited += 20) {
            int raw = 0;
            rusage usage{};
            if (wait4(Pid, &raw, WNOHANG, &usage) == Pid) {
                Ended = true;
                PeakKilobytes = usage.ru_maxrss;
                status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
                return true;
            }
            usleep(20000);
        }
        return false;
    }
    std::string Stderr() const { return TempFolder::ReadFile(ErrFile); }
    // The most memory the program held at once (resident, in KiB), once it has ended.
    long PeakMemoryKilobytes() const { return PeakKilobytes; }

private:
    long PeakKilobytes = 0;
    std::string ErrFile;
    pid_t Pid = -1;
    bool Ended = false;
};

}  // namespace mw_test
