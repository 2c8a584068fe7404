#include "platform/SocketNotifier.h"

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>

struct TSocketNotifier::Impl {
    QSocketNotifier *Notifier = nullptr;
    bool Firing = false;
};

TSocketNotifier::TSocketNotifier(int Socket) : d(new Impl), FSocket(Socket)
{
    d->Notifier = new QSocketNotifier(static_cast<qintptr>(Socket), QSocketNotifier::Read);
    QObject::connect(d->Notifier, &QSocketNotifier::activated, [this] {
        d->Firing = true;
        struct Reset {
            Impl *D;
            ~Reset() { D->Firing = false; }
        } reset{d.get()};
        if (OnReadable)
            OnReadable();
    });
}

TSocketNotifier::~TSocketNotifier()
{
    d->Notifier->setEnabled(false);
    QObject::disconnect(d->Notifier, nullptr, nullptr, nullptr);
    // One whose signal is running is freed by the message loop afterwards.
    if (d->Firing && QCoreApplication::instance())
        d->Notifier->deleteLater();
    else
        delete d->Notifier;
}

bool TSocketNotifier::Enabled() const { return d->Notifier->isEnabled(); }

void TSocketNotifier::SetEnabled(bool Value) { d->Notifier->setEnabled(Value); }
