// Internal to platform/: the one place that turns our 8-bit texts into Qt's.
// Texts are Latin-1 at the boundary: every byte maps to one character and back,
// so binary values survive a trip through a control unchanged.
#pragma once
#include <QString>
#include <string>

namespace vt_qt {

inline QString Q(const std::string &s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

inline std::string S(const QString &s)
{
    const QByteArray b = s.toLatin1();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

} // namespace vt_qt
