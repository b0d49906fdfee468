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
    // Walk the bytes and drop the resolved front once at the end: removing it
    // per sequence made a long read quadratic.
    const int size = m_pending.size();
    int pos = 0;
    while (pos < size) {
        const int escape = m_pending.indexOf(kEscape, pos);
        if (escape < 0) {
            m_deviceData.append(m_pending.constData() + pos, size - pos);
            pos = size;
            break;
        }
        m_deviceData.append(m_pending.constData() + pos, escape - pos);
        pos = escape;
        if (size - pos < kHeaderSize)
            break;

        const char second = m_pending.at(pos + 1);
        if (second == kEscape) {
            m_deviceData += kEscape;
            pos += 2;
        } else if (second == kInbandStart) {
            const int end = m_pending.indexOf(kInbandEnd, pos + kHeaderSize);
            if (end < 0) {
                m_pending.remove(0, pos);
                const int excess = m_pending.size() - kHeaderSize - kMaxPendingMessageBytes;
                if (excess > 0)
                    m_pending.remove(kHeaderSize, excess);
                return messages;
            }
            messages.append(m_pending.mid(pos + kHeaderSize, end - pos - kHeaderSize));
            pos = end + 1;
        } else {
            // No valid sequence starts this way: drop the lone escape byte and
            // read on, rather than hold back the rest of the stream.
            ++pos;
        }
    }
    m_pending.remove(0, pos);
    return messages;
}

QByteArray InbandParser::takeDeviceData()
{
    QByteArray data;
    data.swap(m_deviceData);
    return data;
}

} // namespace Common::Communication
