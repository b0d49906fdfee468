/*
 * Joins a message queue of its own with references to services that live elsewhere, behind the
 * interface that the tab contexts see.
 */
#pragma once

#include "app/shell/IControllerDeps.h"
#include "common/shell/messages/MessageBoxQueue.h"

namespace Common {
class AbstractMessageBoxHandler;
class ICommonDeps;
} // namespace Common

namespace Ryn {

// What every tab context receives: its own message queue, the shared
// services and the application's messages.
class ControllerDeps : public IControllerDeps
{
public:
    ControllerDeps(Common::AbstractMessageBoxHandler& handler, Common::ICommonDeps& commonDeps,
                   IMessageBoxes& messageBoxes);

    Common::IMessageBoxQueue& messageBoxQueue() override { return m_queue; }
    // The same queue by its concrete type, through which ProgramContext holds and releases it when
    // the program closes.
    Common::MessageBoxQueue& queue() { return m_queue; }
    IMessageBoxes& messageBoxes() override { return m_messageBoxes; }
    Common::Communication::Encoding::ICoder* defaultCoder() override;
    Common::ICsvControllerDeps& csvControllerDeps() override;
    Common::IMessageBoxControllerDeps& commonMessageBoxes() override;
    Common::IFileUtilFactory& fileUtilFactory() override;

private:
    Common::MessageBoxQueue m_queue;
    // Neither this nor the messages are owned, so both must outlive this object.
    Common::ICommonDeps& m_commonDeps;
    IMessageBoxes& m_messageBoxes;
};

} // namespace Ryn
