#pragma once

#include "common/communication/commands/Command.h"

namespace Common::Communication {

// A line command of scale-like devices: the device's error reply fails it,
// every other line goes to processLine.
class CommandCommon : public Command
{
    Q_OBJECT
public:
    explicit CommandCommon(QObject* parent = nullptr);

    bool handleLine(const QByteArray& line) override;
    virtual bool processLine(const QByteArray& line) = 0;

    static bool isErrorReply(const QByteArray& line);
};

} // namespace Common::Communication
