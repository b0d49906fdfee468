/*
 * Goes through the kernel's ARP table row by row and keeps the address and MAC of completed IPv4
 * entries. The heading needs no special case: its third word, "HW", does not read as a hex number.
 */
#include "common/communication/links/KernelArpTable.h"

#include <QHostAddress>
#include <QList>

namespace Common::Communication {

namespace {

constexpr uint kCompletedFlag = 0x2;  // ATF_COM
constexpr int kAddressColumn = 0;
constexpr int kFlagsColumn = 2;
constexpr int kMacColumn = 3;
constexpr int kMacLength = 17;  // "00:1a:2b:3c:4d:5e"

bool isIpv4(const QByteArray& text)
{
    QHostAddress address;
    return address.setAddress(QString::fromLatin1(text))
           && address.protocol() == QAbstractSocket::IPv4Protocol;
}

bool isMac(const QByteArray& text)
{
    if (text.size() != kMacLength)
        return false;
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        // Positions 2, 5, 8, 11 and 14 must hold a colon, the other twelve a hex digit.
        if (i % 3 == 2 ? c != ':' : !hex)
            return false;
    }
    return text != "00:00:00:00:00:00";
}

} // namespace

QByteArray arpListingFromKernelTable(const QByteArray& table)
{
    QByteArray listing;
    const QList<QByteArray> rows = table.split('\n');
    for (const QByteArray& row : rows) {
        // simplified() folds the padding between columns into single blanks, without which the
        // column numbers would not hold.
        const QList<QByteArray> columns = row.simplified().split(' ');
        if (columns.size() <= kMacColumn)
            continue;
        bool flagsRead = false;
        // Base 16 accepts the "0x" prefix: "0x2" and "0x6" both have the completed bit, "0x0" does
        // not.
        const uint flags = columns.at(kFlagsColumn).toUInt(&flagsRead, 16);
        if (!flagsRead || !(flags & kCompletedFlag) || !isIpv4(columns.at(kAddressColumn))
            || !isMac(columns.at(kMacColumn)))
            continue;
        listing += columns.at(kAddressColumn) + ' ' + columns.at(kMacColumn) + '\n';
    }
    return listing;
}

} // namespace Common::Communication
