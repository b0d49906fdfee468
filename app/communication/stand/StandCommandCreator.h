#pragma once

#include "common/communication/commands/ICommandCreator.h"

namespace Ryn::Communication {

// Builds the stand's command objects from a request: the id picks the
// command, a StandCommandInfo in the argument supplies its arguments.
class StandCommandCreator : public Common::Communication::ICommandCreator
{
public:
    // Null for ids without a command (GetPosition and above), and for a
    // command that names a program when the request gives none: sending it
    // would silently address the first program.
    Common::Communication::Command* createCommand(
        const Common::Communication::DevCommandInfo<>& info) override;
    bool isStatusReply(const QByteArray& line) const override;
    bool isDataReply(const QByteArray& line) const override;
    bool isEchoReply(const QByteArray& line) const override;

private:
    Common::Communication::Command* commandFor(
        const Common::Communication::DevCommandInfo<>& request);
};

} // namespace Ryn::Communication
