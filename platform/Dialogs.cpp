/*
 * Sends each message box first to a replaceable handler, then to the VT_MSGBOX_AUTO environment
 * switch, and last to a modal Qt dialog. Each beep goes to a replaceable hook or to the Qt beep.
 * The handler and the hook live in function-local statics that start empty; the Set functions swap
 * in a new one and return the old one, so a caller can restore it. The flags pick the buttons (low
 * four bits) and the icon (next four bits). One default-button rule gives the answer whenever
 * nobody is asked.
 */
#include "platform/Dialogs.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/QtBridge.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

namespace {

// Empty until SetMessageBoxHandler installs one; an empty handler lets boxes go on to the
// environment check and then to Qt.
TMessageBoxHandler &CurrentHandler()
{
    static TMessageBoxHandler handler;
    return handler;
}

TBeepHook &CurrentBeep()
{
    static TBeepHook hook;
    return hook;
}

int QtMessageBox(const TMessageBoxRequest &R)
{
    // Without a widget application (none at all, or a core-only one) no dialog can be shown, so
    // the box is written to stderr and takes its default answer.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", R.Caption.c_str(), R.Text.c_str());
        return DefaultMessageBoxAnswer(R.Flags);
    }
    QMessageBox box(R.Owner ? static_cast<QWidget *>(R.Owner->Widget()) : nullptr);
    box.setWindowTitle(vt_qt::Q(R.Caption));
    box.setText(vt_qt::Q(R.Text));
    switch (R.Flags & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct Btn { QMessageBox::StandardButton b; int id; };
    std::vector<Btn> buttons;
    // Any button set other than OK/Cancel or Yes/No falls back to a single OK.
    switch (R.Flags & 0xF) {
    case MB_OKCANCEL:
        buttons.push_back({QMessageBox::Ok, IDOK});
        buttons.push_back({QMessageBox::Cancel, IDCANCEL});
        break;
    case MB_YESNO:
        buttons.push_back({QMessageBox::Yes, IDYES});
        buttons.push_back({QMessageBox::No, IDNO});
        break;
    default: buttons.push_back({QMessageBox::Ok, IDOK}); break;
    }
    for (const Btn &b : buttons)
        box.addButton(b.b);
    // MB_DEFBUTTON2 on a one-button box is ignored, so index 1 is never read out of range.
    const size_t def = (R.Flags & MB_DEFBUTTON2) && buttons.size() > 1 ? 1 : 0;
    box.setDefaultButton(buttons[def].b);
    // Escape answers with the last button, which is Cancel or No on a two-button box.
    box.setEscapeButton(buttons.back().b);
    box.exec();
    const QAbstractButton *clicked = box.clickedButton();
    for (const Btn &b : buttons)
        if (clicked == box.button(b.b))
            return b.id;
    // No listed button was clicked, as when the window is closed. A two-button box then answers
    // Cancel or No, and a one-button box answers IDOK.
    return buttons.size() > 1 ? buttons.back().id : IDOK;
}

} // namespace

int DefaultMessageBoxAnswer(unsigned Flags)
{
    const bool second = (Flags & MB_DEFBUTTON2) != 0;
    switch (Flags & 0xF) {
    // For example, MB_YESNO | MB_DEFBUTTON2 answers IDNO and plain MB_YESNO answers IDYES.
    case MB_OKCANCEL: return second ? IDCANCEL : IDOK;
    case MB_YESNO: return second ? IDNO : IDYES;
    default: return IDOK;
    }
}

int MessageBox(TWinControl *Owner, const std::string &Text, const std::string &Caption, unsigned Flags)
{
    TMessageBoxRequest r;
    r.Owner = Owner;
    r.Text = Text;
    r.Caption = Caption;
    r.Flags = Flags;
    if (TMessageBoxHandler h = CurrentHandler())
        return h(r);
    if (std::getenv("VT_MSGBOX_AUTO")) {
        std::fprintf(stderr, "[%s] %s\n", Caption.c_str(), Text.c_str());
        std::fflush(stderr);
        return DefaultMessageBoxAnswer(Flags);
    }
    return QtMessageBox(r);
}

void ShowMessage(const std::string &Text)
{
    // Without an Application object the caption falls back to the executable's file name.
    MessageBox(nullptr, Text, Application ? Application->Title : ExeFileName(), MB_OK);
}

TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler Handler)
{
    TMessageBoxHandler old = std::move(CurrentHandler());
    CurrentHandler() = std::move(Handler);
    return old;
}

void Beep(unsigned Frequency, unsigned Duration)
{
    if (TBeepHook h = CurrentBeep()) {
        h(Frequency, Duration);
        return;
    }
    // With neither a hook nor a widget application the beep is silent.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::beep();
}

void MessageBeep(unsigned) { Beep(0, 0); }

TBeepHook SetBeepHook(TBeepHook Hook)
{
    TBeepHook old = std::move(CurrentBeep());
    CurrentBeep() = std::move(Hook);
    return old;
}
