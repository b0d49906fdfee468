// The MAC look-up of a peer that connected to a listening server link, in
// the operating system's "arp -a" listing, and the kernel's ARP table turned
// into such a listing. Input: a listing or a table; every IPv4 address in
// it (the first eight) is looked up in both readings.
#include "fuzz/FuzzSupport.h"

#include "common/communication/links/IPeerMacSources.h"
#include "common/communication/links/KernelArpTable.h"
#include "common/communication/links/ServersManager.h"
#include "common/communication/records/DevNetworkInterface.h"

#include <QHostAddress>
#include <QRegularExpression>

#include <cstddef>
#include <cstdint>

using namespace Common::Communication;

namespace {

constexpr int kMaxLookUps = 8;
const QString kOwnAddress = QStringLiteral("10.1.2.3");

// The listing of the input and one interface of the PC itself.
class FuzzSources : public IPeerMacSources
{
public:
    explicit FuzzSources(QByteArray listing) : m_listing(std::move(listing)) {}
    std::optional<QByteArray> arpListing(int) override { return m_listing; }
    QList<HostInterface> hostInterfaces() override
    {
        return {{true, QStringLiteral("00:00:00:00:00:00"), {QStringLiteral("127.0.0.1")}},
                {false, QStringLiteral("AA:BB:CC:DD:EE:0F"), {kOwnAddress}}};
    }

private:
    QByteArray m_listing;
};

void lookUp(const QString& address, FuzzSources& sources, FuzzSources& fromTable)
{
    const QByteArray mac = ServersManager::macForAddress(address, sources, 0);
    FUZZ_CHECK(!mac.contains(' ') && !mac.contains('\n') && !mac.contains('\t'));
    macFromText(mac);
    // The table gives only well-formed pairs: what it yields reads as a MAC.
    const QByteArray tableMac = ServersManager::macForAddress(address, fromTable, 0);
    FUZZ_CHECK(tableMac.isEmpty() || macFromText(tableMac) != 0);
}

// Every line of the listing made of the table is an IPv4 address and a MAC.
void checkTableListing(const QByteArray& listing)
{
    const QList<QByteArray> lines = listing.split('\n');
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> pair = line.split(' ');
        FUZZ_CHECK(pair.size() == 2 && pair.at(1).size() == 17);
        QHostAddress address;
        FUZZ_CHECK(address.setAddress(QString::fromLatin1(pair.at(0)))
                   && address.protocol() == QAbstractSocket::IPv4Protocol);
    }
}

} // namespace

FUZZ_SET_UP_ONCE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray listing(reinterpret_cast<const char*>(data), int(size));
    FuzzSources sources(listing);
    const QByteArray tableListing = arpListingFromKernelTable(listing);
    checkTableListing(tableListing);
    FuzzSources fromTable(tableListing);

    // Read as the look-up reads it: local text, up to the first NUL.
    const QStringList words = QString::fromLocal8Bit(listing.constData()).split(
        QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    int lookUps = 0;
    for (const QString& word : words) {
        if (lookUps == kMaxLookUps)
            break;
        QHostAddress address;
        if (address.setAddress(word) && address.protocol() == QAbstractSocket::IPv4Protocol) {
            lookUp(word, sources, fromTable);
            ++lookUps;
        }
    }
    // A PC's own address not in the listing is found among its interfaces.
    if (!words.contains(kOwnAddress))
        FUZZ_CHECK(ServersManager::macForAddress(kOwnAddress, sources, 0) == "aa-bb-cc-dd-ee-0f");
    lookUp(QStringLiteral("127.0.0.1"), sources, fromTable);
    return 0;
}
