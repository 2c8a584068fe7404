/*
 * Finds the running executable and other programs, and starts programs detached from this process.
 * FindProgram looks beside the executable first and then in absolute PATH folders. StartProgram
 * uses it and then forks twice, so nothing waits on the started program. A close-on-exec pipe
 * carries back the errno of a failed exec.
 */
#include "platform/Process.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// True only for a regular file the process may execute; a directory with execute permission fails
// the S_ISREG test.
bool IsExecutableFile(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string ProgramFileName()
{
    char buffer[PATH_MAX];
    // readlink does not terminate the buffer, so its returned length builds the string; a failure
    // gives an empty path.
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return std::string();
    return std::string(buffer, static_cast<size_t>(n));
}

std::string ProgramFolder()
{
    std::string exe = ProgramFileName();
    size_t slash = exe.find_last_of('/');
    if (slash == std::string::npos)
        return std::string();
    // An executable at "/prog" has its slash at 0 and gives "/" rather than an empty folder, which
    // would mean not found.
    return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

std::string FindProgram(const std::string &name)
{
    if (name.empty())
        return std::string();
    if (name.find('/') != std::string::npos) {
        // Relative paths would depend on the current folder.
        return name[0] == '/' && IsExecutableFile(name) ? name : std::string();
    }
    std::string folder = ProgramFolder();
    if (!folder.empty()) {
        std::string beside = folder == "/" ? "/" + name : folder + "/" + name;
        if (IsExecutableFile(beside))
            return beside;
    }
    const char *path = std::getenv("PATH");
    if (!path)
        return std::string();
    std::string list = path;
    size_t start = 0;
    // The <= lets a trailing ":" yield one last empty entry: "/bin:" gives "/bin", then "", which
    // is skipped.
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos)
            end = list.size();
        std::string dir = list.substr(start, end - start);
        // Empty and relative entries name the current folder: skipped.
        if (!dir.empty() && dir[0] == '/') {
            std::string candidate = dir + (dir.back() == '/' ? "" : "/") + name;
            if (IsExecutableFile(candidate))
                return candidate;
        }
        start = end + 1;
    }
    return std::string();
}

bool StartProgram(const std::vector<std::string> &argv)
{
    if (argv.empty())
        return false;
    const std::string program = FindProgram(argv[0]);
    if (program.empty())
        return false;

    // Everything the child needs is prepared before fork: only async-signal-safe calls after.
    std::vector<char *> args;
    args.reserve(argv.size() + 1);
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    struct rlimit limit {};
    // Upper bound for the closing loop in the grandchild: the soft RLIMIT_NOFILE capped at 65536,
    // or 1024 when it is unreadable or unlimited.
    int maxFd = 1024;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        maxFd = static_cast<int>(limit.rlim_cur < 65536 ? limit.rlim_cur : 65536);

    // A pipe closed on exec tells us whether the grandchild's exec succeeded.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;

    pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // Detached: the intermediate child exits at once, the grandchild is adopted by init.
        ::setsid();
        // The intermediate child exits at once, with 1 only if this fork failed, so the parent's
        // waitpid returns promptly.
        pid_t grandchild = ::fork();
        if (grandchild != 0)
            ::_exit(grandchild < 0 ? 1 : 0);
        ::signal(SIGPIPE, SIG_DFL);
        // The program inherits no descriptor above stderr except the report pipe, which
        // close-on-exec shuts when execv succeeds.
        for (int fd = 3; fd < maxFd; ++fd)
            if (fd != report[1])
                ::close(fd);
        ::execv(program.c_str(), args.data());
        int error = errno;
        ssize_t ignored = ::write(report[1], &error, sizeof error);
        (void)ignored;
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    // Blocks until the grandchild execs (end-of-file, 0) or writes its errno; the parent closed
    // its own write end, so end-of-file can come.
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    // A nonzero exit from the intermediate child means the second fork failed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    return got == 0;  // closed by a successful exec
}
