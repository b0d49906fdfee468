/*
 * Fetches one profile: the first reply is split at its commas into raw fields, and for step
 * programs the steps loader then fetches the steps. Programs without steps end after the first
 * reply.
 */
#include "app/communication/tasks/ProfileLoader.h"

#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/RequestBuilders.h"

namespace Ryn::Communication::Stand {

ProfileLoader::ProfileLoader(QObject* parent) : IOTask(parent)
{
    connect(&m_request, &CommunicationRequest::finished, this, &ProfileLoader::onProfileFinished);
    connect(&m_stepsLoader, &StepsLoader::finished, this, &ProfileLoader::onStepsLoaded);
}

void ProfileLoader::setDevice(QObject* device)
{
    m_request.setTarget(device);
    m_stepsLoader.setDevice(device);
}

void ProfileLoader::start()
{
    prepareGetProfile(m_request, m_app, int(m_profileIndex));
    m_request.send();
}

void ProfileLoader::cancel()
{
    m_request.cancel();
    m_stepsLoader.cancel();
}

void ProfileLoader::onProfileFinished()
{
    if (m_request.hasError()) {
        fail();
        return;
    }
    // Empty fields are kept by split, so the later ones hold their positions: "7,,9" gives three
    // fields.
    m_fields = m_request.reply().toByteArray().split(',');
    if (!Ryn::Stand::isStepApp(m_app)) {
        emit readyToRemove();
        emit finished(true, QVariant());
        return;
    }
    // The size is checked before the step count is read, because at() needs an index inside the
    // list.
    if (m_fields.size() < kStepProfileMinFields) {
        fail();
        return;
    }
    m_stepsLoader.setApp(m_app);
    // A step count that is not a decimal number reads as 0.
    m_stepsLoader.start(int(m_profileIndex), m_fields.at(kStepCountField).toInt(nullptr, 10));
}

void ProfileLoader::onStepsLoaded(bool success, QVariant error)
{
    emit readyToRemove();
    emit finished(success, error);
}

void ProfileLoader::fail()
{
    emit readyToRemove();
    // The index counts from 0 and the reported number from 1, so a failure of index 0 names
    // profile 1.
    emit finished(false, ExecError{ExecError::ProfileLoad, int(m_profileIndex) + 1,
                                   m_request.status()}
                             .toVariant());
}

} // namespace Ryn::Communication::Stand

#include "moc_ProfileLoader.cpp"
