/*
 * Checks which ports, device types and baud rates a search tries, how type ids map to the search's
 * enum and which ids get a probe. Rate tests feed a stub selection to DeviceFilters and compare
 * the order that comes back; the id and probe tests run table rows through the conversion
 * functions and SearchUtilsCreator. The last test follows a stored setting through the context to
 * the search's rates, so it points QSettings at a temporary folder first and calls load() before
 * reading them.
 */
#include "app/search/CommunicationDepsContext.h"
#include "app/search/DeviceFilters.h"
#include "app/search/SearchDeviceType.h"
#include "app/search/SearchUtilsCreator.h"
#include "common/communication/log/Logger.h"
#include "common/search/AbstractSearchUtils.h"
#include "tests/support/search/PtyInterfaceFactory.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Ryn::Communication;

namespace {

class Bauds : public Common::Communication::ISearchBaudInfo
{
public:
    explicit Bauds(const QVector<int>& selected) : m_selected(selected) {}
    QVector<int> selectedBaudRates() const override { return m_selected; }
    // Ascending here, yet the rows below expect 115200 before 9600: the order tried is not simply
    // this list's order.
    QVector<int> preferredBaudRates() const override { return {9600, 115200}; }

private:
    QVector<int> m_selected;
};

} // namespace

class TestDeviceFilters : public QObject
{
    Q_OBJECT

private slots:
    void whatThisApplicationSearches()
    {
        Bauds bauds({9600});
        DeviceFilters filters(bauds);
        const auto flags = filters.searchFlags();
        QCOMPARE(flags.networkAllowed, false);
        QCOMPARE(flags.bluetoothPorts, true);
        QCOMPARE(flags.ftdiPorts, true);
        QCOMPARE(flags.tibboPorts, false);
        QCOMPARE(flags.otherPorts, true);
        // Gauge (1) is tried before stand (0); the order matters to the comparison.
        QCOMPARE(filters.deviceTypes(), (QVector<int>{1, 0}));
        QCOMPARE(filters.networkProbeType(), -1);
        QVERIFY(filters.stopsAtFound(0) && filters.stopsAtFound(1));
        QVERIFY(!filters.typesOuter());
    }

    void preferredRatesGoFirst_data()
    {
        QTest::addColumn<QVector<int>>("selected");
        QTest::addColumn<QVector<int>>("tried");
        // 115200 and 9600 move to the front; 4800, 19200, 38400 and 57600 follow in the order they
        // were selected.
        QTest::newRow("all six") << QVector<int>{4800, 9600, 19200, 38400, 57600, 115200}
                                 << QVector<int>{115200, 9600, 4800, 19200, 38400, 57600};
        // 115200 is preferred but not selected, so it must not be added.
        QTest::newRow("only 9600") << QVector<int>{9600} << QVector<int>{9600};
        QTest::newRow("none preferred") << QVector<int>{4800, 19200} << QVector<int>{4800, 19200};
        QTest::newRow("115200 only preferred") << QVector<int>{4800, 115200}
                                               << QVector<int>{115200, 4800};
    }

    void preferredRatesGoFirst()
    {
        QFETCH(QVector<int>, selected);
        QFETCH(QVector<int>, tried);
        Bauds bauds(selected);
        QCOMPARE(DeviceFilters(bauds).baudRates(), tried);
    }

    void searchDeviceTypeIds_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("type");
        QTest::newRow("stand") << 0 << int(SearchStand);
        QTest::newRow("gauge") << 1 << int(SearchForceGauge);
        QTest::newRow("unknown") << 2 << int(SearchUnknown);
        QTest::newRow("network probe type") << -1 << int(SearchUnknown);
        QTest::newRow("large") << 7 << int(SearchUnknown);
    }

    void searchDeviceTypeIds()
    {
        QFETCH(int, id);
        QFETCH(int, type);
        QCOMPARE(int(fromSearchDeviceTypeId(id)), type);
        // Ids 2, -1 and 7 all become SearchUnknown, so no single id can be expected back; only
        // known types make the round trip.
        if (type != SearchUnknown)
            QCOMPARE(toSearchDeviceTypeId(SearchDeviceType(type)), id);
    }

    void probesOnlyForStandAndGauge_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("probe");
        QTest::newRow("stand") << 0 << true;
        QTest::newRow("gauge") << 1 << true;
        QTest::newRow("unknown") << 2 << false;
        QTest::newRow("network probe type") << -1 << false;
    }

    void probesOnlyForStandAndGauge()
    {
        QFETCH(int, id);
        QFETCH(bool, probe);
        TestSupport::PtyInterfaceFactory interfaces;
        Common::Communication::Logger log;
        SearchUtilsCreator creator(interfaces, log);
        const Common::Communication::ConnectionInfo connection(
            Common::Communication::SerialConnectionInfo("ttyUSB0", 9600, "FTDI"));
        // The creator returns a raw pointer, null for an id without a probe; the unique_ptr takes
        // ownership.
        std::unique_ptr<Common::Communication::AbstractSearchUtils> made(
            creator.createSearchUtils(id, connection));
        QCOMPARE(bool(made), probe);
        if (made) {
            QVERIFY(made->needsStopSending());
            QCOMPARE(made->description(), QString("ttyUSB0 (FTDI,9600)"));
            // Without a QObject parent, the caller is the sole owner.
            QVERIFY(!made->parent());
        }
    }

    void contextHandsOutItsParts()
    {
        QTemporaryDir dir;
        // Format and path must be set before the first QSettings object is made, or the value
        // below would land in the user's own store.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        // Stored high to low with a trailing separator: the rates must come back as 9600, 19200,
        // with no extra entry.
        QSettings().setValue("SearchBaudrates/values", "19200;9600;");
        Ryn::CommunicationDepsContext context;
        context.baudRateSettings().load();
        QCOMPARE(context.searchBaudInfo().selectedBaudRates(), (QVector<int>{9600, 19200}));
        QCOMPARE(context.searchInfo().baudRates(), (QVector<int>{9600, 19200}));
        QCOMPARE(context.searchInfo().deviceTypes(), (QVector<int>{1, 0}));
        // The context itself serves as this interface. The cast gives both pointers one type and
        // adjusts the address if the base is not at offset zero.
        QCOMPARE(&context.searchUtilsCreatorCreator(),
                 static_cast<Common::Communication::ISearchUtilsCreatorCreator*>(&context));
        TestSupport::PtyInterfaceFactory interfaces;
        Common::Communication::Logger log;
        std::unique_ptr<Common::Communication::ISearchUtilsCreator> creator(
            context.createSearchUtilsCreator(log, interfaces));
        // A null creator fails here too, since dynamic_cast of null yields null.
        QVERIFY(dynamic_cast<SearchUtilsCreator*>(creator.get()));
    }
};

QTEST_GUILESS_MAIN(TestDeviceFilters)
#include "tst_devicefilters.moc"
