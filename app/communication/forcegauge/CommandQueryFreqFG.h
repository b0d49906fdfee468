#pragma once

#include "common/communication/commands/Command.h"

#include <optional>

namespace Ryn::Communication {

// Reads the gauge's sampling interval: "St?" answered "SLOW" (100 ms),
// "FAST" (25 ms) or a number of seconds followed by " s". A reply in any
// other form, or one below 1 ms, leaves the command waiting.
class CommandQueryFreqFG : public Common::Communication::Command
{
    Q_OBJECT
public:
    static constexpr int kSlowIntervalMs = 100;
    static constexpr int kFastIntervalMs = 25;
    static constexpr int kMinIntervalMs = 1;

    explicit CommandQueryFreqFG(QObject* parent = nullptr);

    bool handleLine(const QByteArray& line) override;
    QByteArray request() const override;

    // Milliseconds; 0 until a reply was read.
    int interval() const { return m_interval; }

    static std::optional<int> parseInterval(const QByteArray& line);

private:
    int m_interval = 0;
};

} // namespace Ryn::Communication
