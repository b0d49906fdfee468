/*
 * Asks for the count, then walks through the ids in a loop driven by the replies: the answer to
 * one id request sends the next. A single request object serves all ids, and its command tells
 * which profile an answer belongs to. The first error ends the walk.
 */
#include "app/communication/tasks/ProfilesInfoLoader.h"

#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/RequestBuilders.h"

namespace Ryn {

using namespace Communication::Stand;

ProfilesInfoLoader::ProfilesInfoLoader(QObject* parent) : QObject(parent)
{
    connect(&m_countRequest, &CommunicationRequest::finished, this,
            &ProfilesInfoLoader::onCountFinished);
    connect(&m_idRequest, &CommunicationRequest::finished, this,
            &ProfilesInfoLoader::onIdFinished);
}

void ProfilesInfoLoader::setDevice(QObject* device)
{
    m_countRequest.setTarget(device);
    m_idRequest.setTarget(device);
}

void ProfilesInfoLoader::start()
{
    prepareGetProfileCnt(m_countRequest, m_app);
    m_countRequest.send();
}

void ProfilesInfoLoader::cancel()
{
    m_countRequest.cancel();
    m_idRequest.cancel();
}

void ProfilesInfoLoader::onCountFinished()
{
    if (m_countRequest.hasError()) {
        emit finished(false, ExecError{ExecError::ProfileCount, {}, m_countRequest.status()}
                                 .toVariant());
        return;
    }
    // toInt() gives 0 for a reply that is no number, which then ends below like a count of 0.
    const int count = m_countRequest.reply().toInt();
    m_ids.clear();
    // A stand without profiles of this program has no id to ask for.
    if (count <= 0) {
        emit finished(true);
        return;
    }
    // Filled up front so that answers can be stored by index: a count of 3 makes the entries 0, 1
    // and 2.
    for (int i = 0; i < count; ++i)
        m_ids.append(QString());
    requestId(0);
}

void ProfilesInfoLoader::onIdFinished()
{
    const int index = commandProfileIndex(m_idRequest);
    if (m_idRequest.hasError()) {
        // The error counts profiles from 1, so a failure at index 0 is reported as profile 1.
        emit finished(false, ExecError{ExecError::ProfileId, index + 1, m_idRequest.status()}
                                 .toVariant());
        return;
    }
    if (index >= 0 && index < m_ids.size())
        m_ids[index] = QString::fromUtf8(m_idRequest.reply().toByteArray());
    // With 3 entries, index 1 asks for index 2, and index 2 ends the run because 3 < 3 is false.
    if (index + 1 < m_ids.size())
        requestId(index + 1);
    else
        emit finished(true);
}

void ProfilesInfoLoader::requestId(int profileIndex)
{
    prepareGetID(m_idRequest, m_app, profileIndex);
    m_idRequest.send();
}

} // namespace Ryn

#include "moc_ProfilesInfoLoader.cpp"
