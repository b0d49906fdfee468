/*
 * Asks the gauge for its sampling interval and turns the answer into whole milliseconds.
 * handleLine passes each line to parseInterval, and a line that does not parse is refused, so the
 * command goes on waiting. Both number forms go through toMilliseconds, which enforces the range.
 */
#include "app/communication/forcegauge/CommandQueryFreqFG.h"

#include <QList>

#include <cmath>
#include <limits>

namespace Ryn::Communication {

namespace {

// Whole milliseconds, or nothing when they do not fit an int or lie below the
// shortest interval: every sample's time is counted in these steps.
std::optional<int> toMilliseconds(double ms)
{
    if (!std::isfinite(ms) || ms < CommandQueryFreqFG::kMinIntervalMs
        || ms > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(ms);
}

} // namespace

CommandQueryFreqFG::CommandQueryFreqFG(QObject* parent) : Command(parent) {}

bool CommandQueryFreqFG::handleLine(const QByteArray& line)
{
    if (isFinished())
        return false;
    const std::optional<int> interval = parseInterval(line);
    if (!interval)
        return false;
    m_interval = *interval;
    setFinished();
    return true;
}

QByteArray CommandQueryFreqFG::request() const
{
    return QByteArrayLiteral("St?\r\n");
}

std::optional<int> CommandQueryFreqFG::parseInterval(const QByteArray& line)
{
    QByteArray text = line.trimmed();
    // Drops a NUL and all that follows it, so "SLOW", a NUL and stray bytes still read as SLOW.
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);

    const QByteArray upper = text.toUpper();
    if (upper == "SLOW")
        return kSlowIntervalMs;
    if (upper == "FAST")
        return kFastIntervalMs;

    // Exactly one space and a lower-case s are required: "2 s" passes, while a second space would
    // give three parts.
    const QList<QByteArray> parts = text.split(' ');
    if (parts.size() != 2 || parts.at(1) != "s")
        return std::nullopt;
    const QByteArray& seconds = parts.at(0);
    bool ok = false;
    if (!seconds.contains('.')) {
        const int whole = seconds.trimmed().toInt(&ok, 10);
        if (!ok)
            return std::nullopt;
        // Multiplied as a double, since an int could overflow: 3000000 s gives 3000000000, which
        // toMilliseconds then refuses.
        return toMilliseconds(whole * 1000.0);
    }
    const double value = seconds.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // Fractions of a millisecond are dropped: 0.5 s gives 500, while 0.0005 s gives 0 and is
    // refused.
    return toMilliseconds(std::floor(value * 1000.0));
}

} // namespace Ryn::Communication

#include "moc_CommandQueryFreqFG.cpp"
