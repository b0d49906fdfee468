/*
 * Checks the filter that tells a search which modules and baud rates are included. Ipv4Range is
 * tested alone first, from its start and count to its last address, size and membership, with the
 * edges at the top of the address space and at a count of zero. TibboBaudChangeInfo then combines
 * single addresses, ranges and a set of baud rates. It is filled through its own methods and also
 * asked through the ITibboBaudChangeInfo interface, which reads the same data. A fresh object
 * includes nothing.
 */
#include "common/modules/TibboBaudChangeInfo.h"

#include <QtTest>

using Common::Communication::ITibboBaudChangeInfo;
using Common::Communication::Ipv4Range;
using Common::Communication::TibboBaudChangeInfo;

class TestTibboBaudChangeInfo : public QObject
{
    Q_OBJECT

private slots:
    void range_data();
    void range();
    void emptyRangesContainNothing();
    void addressesAndRanges();
    void baudRates();
};

void TestTibboBaudChangeInfo::range_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<quint32>("count");
    QTest::addColumn<QString>("last");
    QTest::addColumn<quint64>("size");
    QTest::addColumn<QStringList>("inside");
    QTest::addColumn<QStringList>("outside");

    // With a count of 1 the first and last address are the same, as last is start + count - 1.
    QTest::newRow("one address") << "10.0.0.5" << 1u << "10.0.0.5" << quint64(1)
                                 << QStringList{"10.0.0.5"} << QStringList{"10.0.0.4", "10.0.0.6"};
    // 250 + 10 - 1 = 259, which carries into the next octet as 256 + 3 and gives 10.0.1.3. The
    // arithmetic must run on the whole 32-bit number, not on the last octet.
    QTest::newRow("across an octet") << "10.0.0.250" << 10u << "10.0.1.3" << quint64(10)
                                     << QStringList{"10.0.0.250", "10.0.1.0", "10.0.1.3"}
                                     << QStringList{"10.0.0.249", "10.0.1.4"};
    QTest::newRow("saturates at the top") << "255.255.255.0" << 300u << "255.255.255.255" << quint64(256)
                                          << QStringList{"255.255.255.0", "255.255.255.255"}
                                          << QStringList{"255.255.254.255"};
    QTest::newRow("whole space") << "0.0.0.0" << 0xFFFFFFFFu << "255.255.255.254"
                                 << quint64(0xFFFFFFFFu) << QStringList{"0.0.0.0"}
                                 << QStringList{"255.255.255.255"};
}

void TestTibboBaudChangeInfo::range()
{
    QFETCH(QString, start);
    QFETCH(quint32, count);
    QFETCH(QString, last);
    QFETCH(quint64, size);
    QFETCH(QStringList, inside);
    QFETCH(QStringList, outside);

    const Ipv4Range r(QHostAddress(start), count);
    QVERIFY(!r.isEmpty());
    QCOMPARE(r.first(), QHostAddress(start));
    QCOMPARE(r.last(), QHostAddress(last));
    QCOMPARE(r.size(), size);
    // QVERIFY2 adds the address to the failure message, which a plain check in a loop would not
    // name.
    for (const QString& a : inside)
        QVERIFY2(r.contains(QHostAddress(a)), qPrintable(a));
    for (const QString& a : outside)
        QVERIFY2(!r.contains(QHostAddress(a)), qPrintable(a));
}

void TestTibboBaudChangeInfo::emptyRangesContainNothing()
{
    const Ipv4Range none(QHostAddress("10.0.0.5"), 0);
    QVERIFY(none.isEmpty());
    QCOMPARE(none.size(), quint64(0));
    QCOMPARE(none.last(), QHostAddress("10.0.0.5"));
    QVERIFY(!none.contains(QHostAddress("10.0.0.5")));

    const Ipv4Range defaulted;
    QVERIFY(defaulted.isEmpty());
    QCOMPARE(defaulted.first(), QHostAddress("0.0.0.0"));
    QVERIFY(!defaulted.contains(QHostAddress("0.0.0.0")));

    TibboBaudChangeInfo info;
    // Empty ranges may be added, and they must not make the filter match their start address.
    info.addresses().addRange(none);
    info.addresses().addRange(defaulted);
    QVERIFY(!info.containsAddress(QHostAddress("10.0.0.5")));
    QVERIFY(!info.containsAddress(QHostAddress("0.0.0.0")));
}

void TestTibboBaudChangeInfo::addressesAndRanges()
{
    TibboBaudChangeInfo info;
    QVERIFY(!info.containsAddress(QHostAddress("192.168.1.20")));

    info.addresses().insert(QHostAddress("192.168.1.20"));
    info.addresses().addRange(Ipv4Range(QHostAddress("10.0.0.10"), 5));
    info.addresses().addRange(Ipv4Range(QHostAddress("172.16.0.1"), 1));
    QVERIFY(info.containsAddress(QHostAddress("192.168.1.20")));
    QVERIFY(!info.containsAddress(QHostAddress("192.168.1.21")));
    QVERIFY(info.containsAddress(QHostAddress("10.0.0.14")));
    QVERIFY(!info.containsAddress(QHostAddress("10.0.0.15")));
    QVERIFY(info.containsAddress(QHostAddress("172.16.0.1")));

    // The search asks through the interface under its own names.
    const ITibboBaudChangeInfo& search = info;
    QVERIFY(search.isModuleIncluded(QHostAddress("10.0.0.12")));
    QVERIFY(!search.isModuleIncluded(QHostAddress("10.0.0.9")));
    // No baud rate has been entered yet. An empty set means that none is included, not that all
    // are.
    QVERIFY(!search.isBaudRateIncluded(9600));

    // Clears the ranges together with the single addresses, as the two checks below show with one
    // of each kind.
    info.addresses().clear();
    QVERIFY(!info.containsAddress(QHostAddress("192.168.1.20")));
    QVERIFY(!info.containsAddress(QHostAddress("10.0.0.10")));
}

void TestTibboBaudChangeInfo::baudRates()
{
    TibboBaudChangeInfo info;
    QVERIFY(!info.containsBaudRate(9600));
    info.baudRates().insert(9600);
    QVERIFY(info.containsBaudRate(9600));
    // Replaces the whole set instead of adding to it, so the 9600 inserted before is gone.
    info.setBaudRates({115200, 19200});
    QVERIFY(!info.containsBaudRate(9600));
    QVERIFY(info.containsBaudRate(115200));
    QVERIFY(info.containsBaudRate(19200));
    const ITibboBaudChangeInfo& search = info;
    QVERIFY(search.isBaudRateIncluded(19200));
    QVERIFY(!search.isBaudRateIncluded(9600));
    // Addresses and baud rates are kept apart: filling one does not open the other.
    QVERIFY(!search.isModuleIncluded(QHostAddress("10.0.0.12")));
}

QTEST_GUILESS_MAIN(TestTibboBaudChangeInfo)
#include "tst_tibbobaudchangeinfo.moc"
