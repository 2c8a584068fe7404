#include "platform/Application.h"
#include "platform/ControlsPrivate.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/QtBridge.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QScreen>
#include <cstdlib>

TApplication *Application = nullptr;
static TScreen TheScreen;
TScreen *Screen = &TheScreen;

namespace {

uint64_t TheCurrentAct = 0;
uint64_t LastAct = 0;

// The act an event runs under: a press, release, key press or release or close the window system
// delivers starts a new one (a button pressed with Space clicks on the key's release), and so
// does a key shortcut; a timer or a socket reply belongs to none; a posted message belongs to
// the act that posted it; anything else stays in the act that sent it.
uint64_t ActOf(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Close:
        return event->spontaneous() ? ++LastAct : TheCurrentAct;
    case QEvent::Shortcut:
        return ++LastAct;
    case QEvent::Timer:
    case QEvent::SockAct:
        return 0;
    default:
        if (event->type() == VtMessageEvent::TypeId())
            return static_cast<const VtMessageEvent *>(event)->Act;
        return TheCurrentAct;
    }
}

// Last guard: Qt must never see an exception, whatever path it took.
class GuardedQApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        TUserActScope act(ActOf(event));
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception &e) {
            if (::Application)
                ::Application->ShowException(e);
        } catch (...) {
            if (::Application)
                ::Application->ShowException(std::runtime_error("Unknown exception"));
        }
        return false;
    }
};

} // namespace

uint64_t CurrentUserAct() { return TheCurrentAct; }

TUserActScope::TUserActScope(uint64_t Act) : FSaved(TheCurrentAct) { TheCurrentAct = Act; }
TUserActScope::~TUserActScope() { TheCurrentAct = FSaved; }

struct TApplication::Impl {
    std::unique_ptr<QApplication> ownApp;
};

TApplication::TApplication(int &argc, char **argv) : TComponent(nullptr), d(new Impl)
{
    if (!QCoreApplication::instance()) {
        // Our sizes are in device pixels already; Qt must not scale them a second time.
        setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
        unsetenv("QT_SCALE_FACTOR");
        d->ownApp.reset(new GuardedQApplication(argc, argv));
        QApplication::setQuitOnLastWindowClosed(false);
    }
    Application = this;
    Title = ExeFileName();
}

TApplication::~TApplication()
{
    // Forms and whatever else we own go while the window system is still there.
    MarkDestroying();
    DestroyComponents();
    if (Application == this)
        Application = nullptr;
    d->ownApp.reset();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::HandleMessage()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TApplication::Run()
{
    if (FTerminated)
        return;
    if (FMainForm)
        FMainForm->Show();
    while (!FTerminated)
        HandleMessage();
}

void TApplication::Terminate()
{
    FTerminated = true;
    if (auto *disp = QCoreApplication::eventDispatcher())
        disp->wakeUp();
}

std::string TApplication::ExeName() const
{
    QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty())
        path = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return vt_qt::S(QDir::toNativeSeparators(path));
}

void TApplication::ShowException(const std::exception &E)
{
    if (OnException) {
        auto handler = OnException;
        try {
            handler(this, E);
            return;
        } catch (...) {
            // A failing exception display falls back to the plain one below.
        }
    }
    MessageBox(nullptr, E.what(), Title, MB_OK | MB_ICONERROR);
}

void TApplication::FormDestroyed(TForm *AForm)
{
    if (FMainForm == AForm)
        FMainForm = nullptr;
}

std::string ExeFileName()
{
    if (QCoreApplication::instance()) {
        const QString path = QCoreApplication::applicationFilePath();
        if (!path.isEmpty())
            return vt_qt::S(QFileInfo(path).fileName());
    }
    return vt_qt::S(QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).fileName());
}

int TScreen::PixelsPerInch() const
{
    if (FOverride > 0)
        return FOverride;
    if (const char *env = std::getenv("VT_SCREEN_DPI")) {
        const int v = std::atoi(env);
        if (v > 0)
            return v;
    }
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        if (QScreen *s = QGuiApplication::primaryScreen())
            return static_cast<int>(s->logicalDotsPerInch() + 0.5);
    return 96;
}

int TScreen::Width() const
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        if (QScreen *s = QGuiApplication::primaryScreen())
            return s->geometry().width();
    return 1024;
}

int TScreen::Height() const
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        if (QScreen *s = QGuiApplication::primaryScreen())
            return s->geometry().height();
    return 768;
}
