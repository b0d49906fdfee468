#pragma once

#include "common/communication/commands/CommandEcho.h"

namespace Common::Communication {

// Echo of scale-like devices: "SJ" answered by "MJ".
class CommandEchoSJ : public CommandEcho
{
    Q_OBJECT
public:
    explicit CommandEchoSJ(QObject* parent = nullptr);

    QByteArray request() const override;
    bool isEchoLine(const QByteArray& line) const override;
};

} // namespace Common::Communication
