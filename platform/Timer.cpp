/*
 * Drives TTimer with a QTimer whose timeout runs Fire, and rearms it through Update whenever the
 * interval, enabled flag or handler changes. GetTickCount reads a replaceable clock kept in a
 * function-local static and falls back to the steady clock when that clock is empty.
 */
#include "platform/Timer.h"

#include <QTimer>
#include <chrono>

struct TTimer::Impl {
    QTimer timer;
};

TTimer::TTimer(TComponent *AOwner) : TComponent(AOwner), d(new Impl)
{
    QObject::connect(&d->timer, &QTimer::timeout, [this] { Fire(); });
}

TTimer::~TTimer()
{
    MarkDestroying();
    d->timer.stop();
}

void TTimer::SetInterval(unsigned Ms)
{
    if (Ms == FInterval)
        return;
    FInterval = Ms;
    Update();
}

void TTimer::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    Update();
}

void TTimer::SetOnTimer(TNotifyEvent Handler)
{
    OnTimer = std::move(Handler);
    Update();
}

bool TTimer::Running() const { return d->timer.isActive(); }

void TTimer::Fire() { FireEvent(this, OnTimer, this); }

void TTimer::Update()
{
    // Stopping first restarts the count on every change, and a disabled timer or an interval of 0
    // stays stopped.
    d->timer.stop();
    if (FEnabled && FInterval > 0)
        d->timer.start(static_cast<int>(FInterval));
}

namespace {

uint32_t RealTicks()
{
    using namespace std::chrono;
    // The cast keeps only the low 32 bits, so the count wraps at 2^32.
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TickClock &CurrentClock()
{
    static TickClock clock;
    return clock;
}

} // namespace

uint32_t GetTickCount()
{
    const TickClock &c = CurrentClock();
    // The clock starts out empty, so the real ticks are used until a test installs one.
    return c ? c() : RealTicks();
}

TickClock SetTickCountClock(TickClock Clock)
{
    TickClock old = std::move(CurrentClock());
    CurrentClock() = std::move(Clock);
    return old;
}
