#pragma once

#include "common/communication/commands/Command.h"

namespace Ryn::Communication {

// Switches the gauge's sample stream on: "Se1" answered "Me1".
class CommandSe1 : public Common::Communication::Command
{
    Q_OBJECT
public:
    explicit CommandSe1(QObject* parent = nullptr);

    bool handleLine(const QByteArray& line) override;
    QByteArray request() const override;
};

} // namespace Ryn::Communication
