// Where the benchmarks draw: on the display when there is one (as the program does), offscreen
// only without one; the figure lines name the platform Qt chose.
#pragma once

#include <QGuiApplication>

#include <cstdlib>
#include <string>

namespace bench {

// Before the application object is made.
inline void ChoosePlatform()
{
    auto set = [](const char *name) {
        const char *v = std::getenv(name);
        return v && *v;
    };
    if (!set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// "xcb", "offscreen", "wayland"...; after the application object is made.
inline std::string PlatformName() { return QGuiApplication::platformName().toStdString(); }

}  // namespace bench
