#pragma once

#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/search/SearchResultStorage.h"
#include "common/search/context/SearchContext.h"
#include "common/shell/close/IClose.h"
#include "tests/support/SimulatedStand.h"

#include <QByteArrayList>
#include <QStringList>

// What the context tests need to connect a device and let it go again.
namespace ReleaseFixtures {

// The window's close request, its calls recorded.
class RecordedClose : public Common::IClose
{
public:
    explicit RecordedClose(QStringList& calls) : m_calls(calls) {}
    void disable() override { m_calls << "disable"; }
    void enable() override { m_calls << "enable"; }
    void close() override { m_calls << "close"; }

private:
    QStringList& m_calls;
};

// A device the search found on this port, in the search's list.
inline Common::Communication::ConnectionInfo foundDevice(Common::Communication::SearchContext& search,
                                                         const QString& port, int typeId)
{
    Common::Communication::DeviceConnectionInfo record;
    record.connection =
        Common::Communication::ConnectionInfo(Common::Communication::SerialConnectionInfo(port));
    record.deviceTypeId = typeId;
    search.resultStorage().addItem(record);
    return record.connection;
}

// The lines the stand received, its keep-alive aside.
inline QByteArrayList withoutKeepAlive(const TestSupport::SimulatedStand& stand)
{
    QByteArrayList lines;
    for (const auto& received : stand.receivedLines())
        if (!received.data.startsWith("GetEcho"))
            lines << received.data;
    return lines;
}

} // namespace ReleaseFixtures
