#pragma once

#include "common/communication/commands/CommandEcho.h"

namespace Ryn::Communication {

// "GetEcho()", answered "ECHO"; the first other line fails it.
class CommandEchoStand : public Common::Communication::CommandEcho
{
    Q_OBJECT
public:
    explicit CommandEchoStand(QObject* parent = nullptr);

    QByteArray request() const override;
    bool isEchoLine(const QByteArray& line) const override;
};

} // namespace Ryn::Communication
