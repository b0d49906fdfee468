#include "app/measurement/stand/ResultRecalculationStatusHandler.h"

#include "app/measurement/stand/RecalculationStatus.h"
#include "app/measurement/stand/ResultRecalculatorTrProvider.h"
#include "common/shell/messages/IMessageBoxQueue.h"
#include "common/shell/messages/MessageBoxRequest.h"

namespace Ryn::Stand {

ResultRecalculationStatusHandler::ResultRecalculationStatusHandler(Common::IMessageBoxQueue& queue)
    : m_queue(queue)
{
}

void ResultRecalculationStatusHandler::handle(const RecalculationStatus& status)
{
    const ResultRecalculatorTrProvider texts;
    const auto warn = [this](const QString& text) {
        m_queue.enqueue({text, QMessageBox::Warning, Qt::PlainText});
    };
    if (status.codes.contains(RecalculationStatus::BeforeStart))
        warn(texts.translate(ResultRecalculatorTrProvider::TimeBeforeStart)
                 .arg(status.deviceTime)
                 .arg(status.startTime));
    if (status.codes.contains(RecalculationStatus::DistanceBack))
        warn(texts.translate(ResultRecalculatorTrProvider::DistanceSmaller));
    if (status.codes.contains(RecalculationStatus::InPause))
        warn(texts.translate(ResultRecalculatorTrProvider::DuringPause));
}

} // namespace Ryn::Stand
