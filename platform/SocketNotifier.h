// Tells when a socket has data to read, from the program's message loop.
#pragma once
#include <functional>
#include <memory>

class TSocketNotifier {
public:
    // Watches fd for reading; enabled from the start.
    explicit TSocketNotifier(int Socket);
    ~TSocketNotifier();
    TSocketNotifier(const TSocketNotifier &) = delete;
    TSocketNotifier &operator=(const TSocketNotifier &) = delete;

    int Socket() const { return FSocket; }
    bool Enabled() const;
    void SetEnabled(bool Value);

    // Runs from the message loop while the socket is readable and the notifier enabled.
    std::function<void()> OnReadable;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    int FSocket;
};
