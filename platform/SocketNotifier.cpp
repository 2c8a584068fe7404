#include "platform/SocketNotifier.h"

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>

namespace {

// Shared with the connection, so that a notifier freed from inside its own
// event is noticed there.
struct State {
    TSocketNotifier *Owner = nullptr;
    bool Firing = false;
};

}  // namespace

struct TSocketNotifier::Impl {
    QSocketNotifier *Notifier = nullptr;
    std::shared_ptr<State> Shared;
};

TSocketNotifier::TSocketNotifier(int Socket) : d(new Impl), FSocket(Socket)
{
    d->Shared = std::make_shared<State>();
    d->Shared->Owner = this;
    d->Notifier = new QSocketNotifier(static_cast<qintptr>(Socket), QSocketNotifier::Read);
    std::shared_ptr<State> state = d->Shared;
    QObject::connect(d->Notifier, &QSocketNotifier::activated, [state] {
        if (!state->Owner || !state->Owner->OnReadable)
            return;
        // A copy: the handler may free this notifier.
        std::function<void()> handler = state->Owner->OnReadable;
        state->Firing = true;
        handler();
        state->Firing = false;
    });
}

TSocketNotifier::~TSocketNotifier()
{
    d->Shared->Owner = nullptr;
    d->Notifier->setEnabled(false);
    // One whose event is running is freed by the message loop afterwards.
    if (d->Shared->Firing && QCoreApplication::instance())
        d->Notifier->deleteLater();
    else
        delete d->Notifier;
}

bool TSocketNotifier::Enabled() const { return d->Notifier->isEnabled(); }

void TSocketNotifier::SetEnabled(bool Value) { d->Notifier->setEnabled(Value); }
