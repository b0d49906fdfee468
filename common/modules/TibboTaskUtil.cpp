/*
 * Translates the requester's finish status into the outcome passed to finishCommand; the whole
 * status travels along as the value, for failed commands too.
 */
#include "common/modules/TibboTaskUtil.h"

namespace Common::Communication {

void TibboTaskUtil::onCommandFinished(const TibboUdpFinishStatus& status)
{
    OperationOutcome outcome;
    outcome.present = true;
    outcome.ok = status.finishKind == UdpFinishKind::NoReplyExpected
        || (status.finishKind == UdpFinishKind::ReplyReceived && status.response.isOk());
    outcome.value = QVariant::fromValue(status);
    finishCommand(outcome);
}

} // namespace Common::Communication
