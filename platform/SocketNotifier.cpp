#include "platform/SocketNotifier.h"

#include <QObject>
#include <QSocketNotifier>

struct TSocketNotifier::Impl {
    QSocketNotifier *Notifier = nullptr;
};

TSocketNotifier::TSocketNotifier(int Socket) : d(new Impl), FSocket(Socket)
{
    d->Notifier = new QSocketNotifier(static_cast<qintptr>(Socket), QSocketNotifier::Read);
    QObject::connect(d->Notifier, &QSocketNotifier::activated, [this] {
        if (OnReadable)
            OnReadable();
    });
}

TSocketNotifier::~TSocketNotifier()
{
    // The notifier may be the one whose signal is running: let the loop free it.
    d->Notifier->setEnabled(false);
    QObject::disconnect(d->Notifier, nullptr, nullptr, nullptr);
    d->Notifier->deleteLater();
}

bool TSocketNotifier::Enabled() const { return d->Notifier->isEnabled(); }

void TSocketNotifier::SetEnabled(bool Value) { d->Notifier->setEnabled(Value); }
