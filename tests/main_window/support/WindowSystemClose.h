#pragma once
// Closes as the window system delivers them (a close box, Alt+F4, a window manager's close),
// and a hook on the SNMP replies that lets a test put a close just before one is read.

#include <functional>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "platform/Forms.h"

// The window system's entry for a close it delivers: the path on which Qt drops the close of
// a window a modal dialog blocks.
class QWindowSystemInterface {
public:
    struct SynchronousDelivery {};
    template <typename Delivery>
    static bool handleCloseEvent(QWindow *window);
};

namespace mw_test {

// Closes the form's window as the window manager does, now.
inline void WindowManagerClose(TForm *Form)
{
    QWindow *window = Form->Widget()->windowHandle();
    ASSERT_NE(window, nullptr);
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window);
}

// Runs Before on the GUI thread each time a socket is about to be read there (an SNMP reply
// has come), for as long as it lives.
class BeforeEachReply : public QObject {
public:
    explicit BeforeEachReply(std::function<void()> before) : Before(std::move(before))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~BeforeEachReply() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::SockAct && Before)
            Before();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> Before;
};

}  // namespace mw_test
