// Timers and the millisecond tick count.
#pragma once
#include "platform/Components.h"

#include <cstdint>
#include <functional>
#include <memory>

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent *AOwner);
    ~TTimer() override;

    unsigned Interval() const { return FInterval; }
    void SetInterval(unsigned Ms);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);

    // Runs every Interval ms while Enabled; the count restarts when either changes.
    TNotifyEvent OnTimer;
    void SetOnTimer(TNotifyEvent Handler);

    bool Running() const;  // whether the underlying timer is armed
    void Fire();           // runs OnTimer now, as a tick would (for tests)

private:
    void Update();
    struct Impl;
    std::unique_ptr<Impl> d;
    unsigned FInterval = 1000;
    bool FEnabled = true;
};

// Milliseconds since an arbitrary start, wrapping at 2^32, like the system's tick count.
uint32_t GetTickCount();

// Replaces the clock behind GetTickCount (tests step it by hand); an empty clock restores the real one.
// Returns the clock that was in place.
using TickClock = std::function<uint32_t()>;
TickClock SetTickCountClock(TickClock Clock);
