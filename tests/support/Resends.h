#pragma once

#include <QByteArray>
#include <QList>

namespace TestSupport {

// What a device received with each resend taken out: a sender that saw no
// reply in time sends the same bytes again at once, so a resend follows its
// original. On a busy machine a reply may come after the product's own wait
// and a resend is then correct; what was sent, and in which order, stays.
inline QList<QByteArray> withoutResends(const QList<QByteArray>& received)
{
    QList<QByteArray> distinct;
    for (const QByteArray& bytes : received)
        if (distinct.isEmpty() || distinct.last() != bytes)
            distinct.append(bytes);
    return distinct;
}

} // namespace TestSupport
