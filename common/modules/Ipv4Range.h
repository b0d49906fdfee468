#pragma once

#include <QHostAddress>
#include <QtGlobal>

namespace Common::Communication {

// A run of consecutive IPv4 addresses; an empty range contains nothing.
class Ipv4Range
{
public:
    Ipv4Range() = default;
    // The last address saturates at 255.255.255.255.
    Ipv4Range(const QHostAddress& start, quint32 count);

    bool contains(const QHostAddress& address) const;
    quint64 size() const;

    QHostAddress first() const { return m_first; }
    QHostAddress last() const { return m_last; }
    bool isEmpty() const { return m_empty; }

private:
    QHostAddress m_first{quint32(0)};
    QHostAddress m_last{quint32(0)};
    bool m_empty = true;
};

} // namespace Common::Communication
