/*
 * Answers a tab context's requests for shared services. The message queue is a member, while
 * coder, CSV, message-box and file services are fetched from the common dependencies at each call,
 * so nothing is cached here.
 */
#include "app/shell/context/ControllerDeps.h"

#include "common/communication/coders/ICodersManager.h"
#include "common/shell/context/ICommonDeps.h"

namespace Ryn {

namespace {
// The terminal's and the tabs' coder.
constexpr int kDefaultCoderId = 0;
} // namespace

ControllerDeps::ControllerDeps(Common::AbstractMessageBoxHandler& handler,
                               Common::ICommonDeps& commonDeps, IMessageBoxes& messageBoxes)
    : m_queue(handler),
      m_commonDeps(commonDeps),
      m_messageBoxes(messageBoxes)
{
}

Common::Communication::Encoding::ICoder* ControllerDeps::defaultCoder()
{
    // The manager's answer for id 0 goes to the caller unchanged, null included.
    return m_commonDeps.codersManager().coder(kDefaultCoderId);
}

Common::ICsvControllerDeps& ControllerDeps::csvControllerDeps()
{
    return m_commonDeps.csvControllerDeps();
}

Common::IMessageBoxControllerDeps& ControllerDeps::commonMessageBoxes()
{
    return m_commonDeps.messageBoxes();
}

Common::IFileUtilFactory& ControllerDeps::fileUtilFactory()
{
    return m_commonDeps.fileUtilFactory();
}

} // namespace Ryn
