#include "platform/Files.h"

#include <cerrno>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

std::string NativePath(const std::string &path)
{
    std::string result = path;
    for (char &c : result)
        if (c == '\\')
            c = '/';
    return result;
}

bool FileExists(const std::string &path)
{
    struct stat st {};
    return !path.empty() && ::stat(NativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string GetCurrentDir()
{
    std::string buffer(256, '\0');
    for (;;) {
        if (::getcwd(&buffer[0], buffer.size()))
            break;
        if (errno != ERANGE)
            return std::string();
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(buffer.find('\0'));
    if (buffer.size() > 1 && buffer.back() == '/')
        buffer.pop_back();
    return buffer;
}

void Sleep(unsigned milliseconds)
{
    struct timespec ts;
    ts.tv_sec = static_cast<time_t>(milliseconds / 1000);
    ts.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    while (::nanosleep(&ts, &ts) == -1 && errno == EINTR) {
    }
}
