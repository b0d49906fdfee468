/*
 * Sends one StopSending request and reports its outcome through finished(), whether the request is
 * refused at once or answered later.
 */
#include "app/communication/controllers/ForcemeterStopper.h"

#include "app/communication/forcegauge/NForceGauge.h"

namespace Ryn {

using Communication::NForceGauge;
namespace Fg = Communication::Fg;

void ForcemeterStopper::stop()
{
    if (m_running || !m_device)
        return;
    m_running = true;
    connect(m_device, &NForceGauge::commandFinished, this, &ForcemeterStopper::onCommandFinished,
            Qt::UniqueConnection);
    // On refusal finished(false) is emitted before stop() returns.
    if (!m_device->commandTarget()->requestCommand(NForceGauge::Request(Fg::StopSending),
                                                   m_timings.replyTimeoutMs, m_timings.resends))
        finish(false);
}

void ForcemeterStopper::reset()
{
    if (m_device)
        disconnect(m_device, &NForceGauge::commandFinished, this,
                   &ForcemeterStopper::onCommandFinished);
    m_running = false;
}

void ForcemeterStopper::onCommandFinished(int result, int command)
{
    // Outcomes of other commands on the same device are ignored; a result other than 1 counts as
    // failure.
    if (m_running && command == Fg::StopSending)
        finish(result == 1);
}

void ForcemeterStopper::finish(bool success)
{
    // Resetting first lets a slot on finished() call stop() again.
    reset();
    emit finished(success);
}

} // namespace Ryn

#include "moc_ForcemeterStopper.cpp"
