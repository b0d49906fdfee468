/*
 * Creates the stand and gauge devices, hands them to their controllers and registers both under
 * the search's type ids. The devices move to the communication thread and are deleted through its
 * finished signal, while the controllers are members of the context. The destructor uses the
 * target manager and the getter map again, so both must outlive the context.
 */
#include "app/communication/context/DeviceContext.h"

#include "app/search/SearchDeviceType.h"
#include "common/communication/device/ITargetManager.h"

#include <QThread>

namespace Ryn {

namespace {

const int kStandId = Communication::toSearchDeviceTypeId(Communication::SearchStand);
const int kGaugeId = Communication::toSearchDeviceTypeId(Communication::SearchForceGauge);

} // namespace

DeviceContext::DeviceContext(const Deps& deps, bool echoCheck)
    : DeviceContext(deps, echoCheck, Timings())
{
}

// Several members take references or pointers to earlier ones, so their declaration order in the
// class matters: the task manager and the controllers must come first.
DeviceContext::DeviceContext(const Deps& deps, bool echoCheck, const Timings& timings)
    : m_deps(deps),
      m_standController(m_taskManager, timings.standController),
      m_forcemeterController(timings.gaugeController),
      m_gaugeInterface(m_forcemeterController),
      m_sdInterface(m_forcemeterController),
      m_standRetranslator(&m_standController),
      m_gaugeRetranslator(&m_forcemeterController),
      m_releasePreparer(m_taskManager, m_standController, m_forcemeterController)
{
    auto* gauge = new Communication::NForceGauge(deps.logger, timings.gauge);
    auto* stand = new Communication::NStand(deps.logger, timings.stand);
    gauge->moveToThread(&deps.thread);
    stand->moveToThread(&deps.thread);
    m_forcemeterController.setDevice(gauge);
    m_standController.setDevice(stand);
    m_releasePreparer.setStandDevice(stand);
    deps.targets.setTarget(kGaugeId, gauge->engineTarget());
    deps.targets.setTarget(kStandId, stand->engineTarget());
    // Deletion is left to the device's own thread, since a QObject must not be deleted from
    // another thread while it may be handling events.
    QObject::connect(&deps.thread, &QThread::finished, stand, &QObject::deleteLater);
    QObject::connect(&deps.thread, &QThread::finished, gauge, &QObject::deleteLater);
    m_standController.setConnectionCheck(echoCheck);
    m_forcemeterController.setConnectionCheck(echoCheck);
    deps.infoGetters.insert(kGaugeId, &m_forcemeterController.deviceInfoGetter());
    deps.infoGetters.insert(kStandId, &m_standController.deviceInfoGetter());
}

DeviceContext::~DeviceContext()
{
    // Removes the entry only while it still points to this context's reader; one registered later
    // under the same id stays.
    if (m_deps.infoGetters.value(kGaugeId) == &m_forcemeterController.deviceInfoGetter())
        m_deps.infoGetters.remove(kGaugeId);
    if (m_deps.infoGetters.value(kStandId) == &m_standController.deviceInfoGetter())
        m_deps.infoGetters.remove(kStandId);
    m_deps.targets.setTarget(kGaugeId, nullptr);
    m_deps.targets.setTarget(kStandId, nullptr);
}

} // namespace Ryn
