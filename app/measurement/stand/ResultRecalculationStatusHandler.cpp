#include "app/measurement/stand/ResultRecalculationStatusHandler.h"

#include "app/measurement/stand/RecalculationStatus.h"
#include "app/measurement/stand/ResultRecalculatorTrProvider.h"
#include "common/shell/messages/IMessageBoxQueue.h"
#include "common/shell/messages/MessageBoxRequest.h"

#include <QStringList>

namespace Ryn::Stand {

ResultRecalculationStatusHandler::ResultRecalculationStatusHandler(Common::IMessageBoxQueue& queue)
    : m_queue(queue)
{
}

void ResultRecalculationStatusHandler::handle(const RecalculationStatus& status, int leftOut)
{
    const ResultRecalculatorTrProvider texts;
    QStringList problems;
    if (status.codes.contains(RecalculationStatus::BeforeStart))
        problems << texts.translate(ResultRecalculatorTrProvider::TimeBeforeStart)
                        .arg(status.deviceTime)
                        .arg(status.startTime);
    if (status.codes.contains(RecalculationStatus::DistanceBack))
        problems << texts.translate(ResultRecalculatorTrProvider::DistanceSmaller);
    if (status.codes.contains(RecalculationStatus::InPause))
        problems << texts.translate(ResultRecalculatorTrProvider::DuringPause);
    if (problems.isEmpty())
        return;
    problems << texts.translate(ResultRecalculatorTrProvider::LeftOut).arg(leftOut);
    m_queue.enqueue({problems.join(QStringLiteral("\n\n")), QMessageBox::Warning, Qt::PlainText});
}

} // namespace Ryn::Stand
