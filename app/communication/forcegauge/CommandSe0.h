#pragma once

#include "common/communication/commands/Command.h"

namespace Ryn::Communication {

// Switches the gauge's sample stream off: "Se0" answered "Me0".
class CommandSe0 : public Common::Communication::Command
{
    Q_OBJECT
public:
    explicit CommandSe0(QObject* parent = nullptr);

    bool handleLine(const QByteArray& line) override;
    QByteArray request() const override;
};

} // namespace Ryn::Communication
