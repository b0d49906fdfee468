#include "common/communication/inband/InbandParser.h"

namespace Common::Communication {

namespace {

constexpr char kEscape = char(0xFF);
constexpr char kInbandStart = 0x02;
constexpr char kInbandEnd = 0x0D;
constexpr int kHeaderSize = 2;

} // namespace

QList<QByteArray> InbandParser::feed(const QByteArray& bytes)
{
    m_pending += bytes;
    QList<QByteArray> messages;
    for (;;) {
        const int escape = m_pending.indexOf(kEscape);
        if (escape < 0) {
            m_deviceData += m_pending;
            m_pending.clear();
            return messages;
        }
        m_deviceData += m_pending.left(escape);
        m_pending.remove(0, escape);
        if (m_pending.size() < kHeaderSize)
            return messages;

        const char second = m_pending.at(1);
        if (second == kEscape) {
            m_deviceData += kEscape;
            m_pending.remove(0, 2);
        } else if (second == kInbandStart) {
            const int end = m_pending.indexOf(kInbandEnd, kHeaderSize);
            if (end < 0) {
                const int excess = m_pending.size() - kHeaderSize - kMaxPendingMessageBytes;
                if (excess > 0)
                    m_pending.remove(kHeaderSize, excess);
                return messages;
            }
            messages.append(m_pending.mid(kHeaderSize, end - kHeaderSize));
            m_pending.remove(0, end + 1);
        } else {
            // No valid sequence starts this way: drop the lone escape byte and
            // read on, rather than hold back the rest of the stream.
            m_pending.remove(0, 1);
        }
    }
}

QByteArray InbandParser::takeDeviceData()
{
    QByteArray data;
    data.swap(m_deviceData);
    return data;
}

} // namespace Common::Communication
