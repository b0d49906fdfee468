#pragma once

#include <QString>
#include <QMetaType>

namespace Ryn {

// What ends a Cycle test.
enum class CycleAppMode : quint32 {
    Time = 0,
    CycleCount = 1,
    Unknown = 2, // an unreadable text
};

namespace Stand {

QString cycleModeToText(CycleAppMode mode);
CycleAppMode cycleModeFromText(const QString& text);

} // namespace Stand
} // namespace Ryn

Q_DECLARE_METATYPE(Ryn::CycleAppMode)
