#include "common/communication/device/CommandRunner.h"

#include "common/communication/commands/Command.h"
#include "common/communication/commands/CommandEcho.h"
#include "common/communication/commands/ICommandCreator.h"
#include "common/communication/commands/ICommandHandler.h"
#include "common/communication/device/EngineHolder.h"
#include "common/communication/engine/CommandEngine.h"

namespace Common::Communication {

namespace {

void disposeLater(Command* command, QObject& owner)
{
    if (!command)
        return;
    command->setParent(&owner);
    command->deleteLater();
}

} // namespace

CommandRunner::CommandRunner(ICommandCreator& creator, ICommandHandler& handler,
                             EngineHolder& holder, QObject& owner)
    : m_creator(creator), m_handler(handler), m_holder(holder), m_owner(owner)
{
}

bool CommandRunner::run(const DevCommandInfo<>& request, bool isEcho)
{
    m_current = request;
    Command* command = m_creator.createCommand(request);
    if (command)
        command->setOwedReplies(m_owedReplies);
    m_owedReplies = 0;
    CommandEngine* engine = m_holder.engine();
    bool accepted = false;
    if (engine && command
        && engine->send(command, &accepted, request.timeout(), request.retries())
               == CommandEngine::Written) {
        m_busy = true;
        return true;
    }
    m_busy = false;
    if (!isEcho)
        m_handler.commandNotSent(command, request.commandId());
    if (accepted)
        engine->takeCommand();
    disposeLater(command, m_owner);
    return false;
}

bool CommandRunner::finish(int status, bool isEcho)
{
    CommandEngine* engine = m_holder.engine();
    if (!engine)
        return false;
    Command* command = engine->takeCommand();
    disposeLater(command, m_owner);
    m_busy = false;
    // A late outcome of a command already taken back has nobody to report to.
    if (!command)
        return false;
    if (status == CommandEngine::Failed || status == CommandEngine::TimedOut) {
        if (isEcho) {
            // Lines that came while the echo waited show the device alive,
            // though its own reply never came.
            const auto* echo = qobject_cast<const CommandEcho*>(command);
            return status == CommandEngine::TimedOut && echo && echo->hasReply();
        }
        m_handler.commandFailed(command, m_current.commandId(), status);
        return false;
    }
    if (!isEcho)
        m_handler.commandSucceeded(command, m_current.commandId());
    return true;
}

void CommandRunner::abort()
{
    CommandEngine* engine = m_holder.engine();
    Command* command = engine ? engine->takeCommand() : nullptr;
    if (command) {
        m_handler.commandAborted(m_current.commandId());
        disposeLater(command, m_owner);
    }
    m_busy = false;
}

void CommandRunner::overtake(bool isEcho)
{
    CommandEngine* engine = m_holder.engine();
    if (!engine) {
        m_busy = false;
        return;
    }
    const int writes = engine->writesOfCurrent();
    Command* command = engine->takeCommand();
    m_owedReplies = command && command->repliesWithStatus() ? writes : 0;
    if (command && !isEcho)
        m_handler.commandAborted(m_current.commandId());
    disposeLater(command, m_owner);
    m_busy = false;
}

void CommandRunner::withdraw(const DevCommandInfo<>& request)
{
    m_handler.commandNotSent(nullptr, request.commandId());
}

} // namespace Common::Communication
