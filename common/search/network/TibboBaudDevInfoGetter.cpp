/*
 * Works through a list of baud rates, one at a time. tryNextRate() takes a rate and has the
 * changer set it, onBaudChangeFinished() then probes the device, and onDevInfoGetterFinished()
 * either ends with success or returns to tryNextRate(). Failures end in fail(), which may first
 * switch the module back to its own rate. After a success the module stays at the rate that
 * answered.
 */
#include "common/search/network/TibboBaudDevInfoGetter.h"

#include "common/modules/ITibboBaudChangeInfo.h"
#include "common/modules/TibboUtils.h"
#include "common/search/AsyncDevInfoGetter.h"
#include "common/search/network/TibboSearchBaudChanger.h"

namespace Common::Communication {

namespace {

const int kFirstRates[] = {115200, 9600};

} // namespace

TibboBaudDevInfoGetter::TibboBaudDevInfoGetter(ISearchUtilsCreator& creator, ILogger& logger,
                                               const ITibboBaudChangeInfo& baudInfo,
                                               int deviceType, const DevNetworkInterface& module,
                                               QObject* parent, const NetworkCheckSetup& setup)
    : QObject(parent)
    , m_creator(creator)
    , m_baudInfo(baudInfo)
    , m_deviceType(deviceType)
    , m_module(module)
    , m_setup(setup)
    , m_changer(new TibboSearchBaudChanger(module, logger, this, setup.env))
{
    connect(m_changer, &TibboSearchBaudChanger::finished, this,
            &TibboBaudDevInfoGetter::onBaudChangeFinished);
}

QList<int> TibboBaudDevInfoGetter::ratesToTry(const ITibboBaudChangeInfo& baudInfo)
{
    QList<int> rates(std::begin(kFirstRates), std::end(kFirstRates));
    for (const int rate : TibboUtils::baudRateList()) {
        // The leading rates are not added twice: a list of 9600 and 19200 gives 115200, 9600,
        // 19200 before the filter below.
        if (!rates.contains(rate))
            rates.append(rate);
    }
    QList<int> included;
    for (const int rate : qAsConst(rates)) {
        if (baudInfo.isBaudRateIncluded(rate))
            included.append(rate);
    }
    return included;
}

bool TibboBaudDevInfoGetter::start()
{
    m_rates = ratesToTry(m_baudInfo);
    return tryNextRate();
}

bool TibboBaudDevInfoGetter::tryNextRate()
{
    // Reached when no rate was included at all, and also after the last one went unanswered.
    if (m_rates.isEmpty()) {
        fail();
        return false;
    }
    // A refused change ends the whole search; the remaining rates are not tried.
    if (!m_changer->start(m_rates.takeFirst())) {
        fail();
        return false;
    }
    return true;
}

void TibboBaudDevInfoGetter::fail()
{
    // The device behind the module answers only at the module's own rate:
    // give that back before giving up.
    const int ownRate = int(m_module.baudRate());
    // An own rate of zero cannot be restored, and one the changer was last asked for needs no
    // second change. A module at 9600 last tried at 19200 is switched back.
    if (!m_restoring && m_rateChanged && ownRate > 0 && m_changer->rate() != ownRate) {
        // Set before the change starts, so that its end is not taken for another rate to probe.
        m_restoring = true;
        if (m_changer->start(ownRate))
            return;
    }
    emit finished(false);
}

void TibboBaudDevInfoGetter::onBaudChangeFinished(bool success)
{
    // The search has already failed, so the outcome of the restore does not matter.
    if (m_restoring) {
        emit finished(false);
        return;
    }
    if (!success) {
        fail();
        return;
    }
    m_rateChanged = true;
    // Provisional until the probe ends: a device that stays silent resets it.
    m_foundRate = m_changer->rate();
    auto* check = new AsyncDevInfoGetter(m_creator, m_deviceType,
                                         connectionInfoFromInterface(m_module),
                                         m_setup.probeTimings, this);
    m_check = check;
    connect(check, &AsyncDevInfoGetter::finished, this,
            &TibboBaudDevInfoGetter::onDevInfoGetterFinished);
    check->start();
}

void TibboBaudDevInfoGetter::onDevInfoGetterFinished(bool success)
{
    auto* check = qobject_cast<AsyncDevInfoGetter*>(sender());
    if (!check)
        return;
    check->deleteLater();
    if (!success) {
        m_foundRate.reset();
        // The result can be ignored, as fail() sees to the finished signal.
        tryNextRate();
        return;
    }
    // Copied out before the signal, because the listener reads them from here and the check is
    // about to be deleted.
    m_deviceInfo = check->deviceInfo();
    m_connection = check->connectionInfo();
    emit finished(true);
}

} // namespace Common::Communication

#include "moc_TibboBaudDevInfoGetter.cpp"
