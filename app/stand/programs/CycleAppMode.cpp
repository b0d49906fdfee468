/*
 * Maps the end mode of a Cycle program to its one-letter document text and back. Matching is
 * exact, so "t" reads as Unknown, and the text written for Unknown reads back as Unknown too.
 */
#include "app/stand/programs/CycleAppMode.h"

namespace Ryn::Stand {

QString cycleModeToText(CycleAppMode mode)
{
    switch (mode) {
    case CycleAppMode::Time:
        return QStringLiteral("T");
    case CycleAppMode::CycleCount:
        return QStringLiteral("C");
    default:
        return QStringLiteral("Unknown");
    }
}

CycleAppMode cycleModeFromText(const QString& text)
{
    if (text == QLatin1String("T"))
        return CycleAppMode::Time;
    if (text == QLatin1String("C"))
        return CycleAppMode::CycleCount;
    return CycleAppMode::Unknown;
}

} // namespace Ryn::Stand
