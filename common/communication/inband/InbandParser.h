#pragma once

#include <QByteArray>
#include <QList>

namespace Common::Communication {

// Separates a module's in-band messages (0xFF 0x02 ... 0x0D) from device data
// (0xFF doubled) in a received byte stream. A sequence split over several
// reads is joined.
class InbandParser
{
public:
    // Longest in-band message kept while its 0x0D is missing; older bytes of
    // the message are dropped so that a broken stream cannot grow memory.
    static constexpr int kMaxPendingMessageBytes = 64 * 1024;

    // Complete in-band messages found, in order, without framing.
    QList<QByteArray> feed(const QByteArray& bytes);
    // Device data gathered so far; empties it.
    QByteArray takeDeviceData();

private:
    QByteArray m_deviceData;
    QByteArray m_pending;
};

} // namespace Common::Communication
