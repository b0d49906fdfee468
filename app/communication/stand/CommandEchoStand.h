#pragma once

#include "common/communication/commands/CommandEcho.h"

namespace Ryn::Communication {

// "GetEcho()", answered "ECHO"; other lines go on to the line handler while it
// waits, and any of them counts as a sign of life.
class CommandEchoStand : public Common::Communication::CommandEcho
{
    Q_OBJECT
public:
    explicit CommandEchoStand(QObject* parent = nullptr);

    QByteArray request() const override;
    bool isEchoLine(const QByteArray& line) const override;
};

} // namespace Ryn::Communication
