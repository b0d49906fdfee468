/*
 * Drives the communication log through its writing side (sent, received) and its reading side
 * (hasData, takeFirst), which a single Logger offers together. Records go in with a time stamp and
 * come out oldest first, carrying direction, interface name, bytes and the local date and time of
 * the stamp. The tests cover the empty log, the size limit with its drop counter, zone conversion
 * and several threads writing while one reads. Those that change the TZ variable put it back
 * before comparing, since it belongs to the whole process.
 */
#include "common/communication/log/Logger.h"
#include "tests/support/TimeFactor.h"

#include <QThread>
#include <QtTest>

#include <atomic>
#include <ctime>
#include <memory>
#include <vector>

using Common::Communication::ILogFetcher;
using Common::Communication::ILogger;
using Common::Communication::Logger;
using Common::Communication::LogRecord;

class TestCommunicationLog : public QObject
{
    Q_OBJECT

private slots:
    void emptyLogIsSafeToRead();
    void stampsAreShownInLocalTime();
    void localTimeFollowsZoneChanges_data();
    void localTimeFollowsZoneChanges();
    void fullLogDropsTheOldestAndCountsThem();
    void recordsKeepWhatWasPassed();
    void recordsFromSeveralThreadsComeOutWholeAndInOrder();
};

void TestCommunicationLog::emptyLogIsSafeToRead()
{
    Logger logger;
    ILogFetcher& fetcher = logger;
    QVERIFY(!fetcher.hasData());

    // Taking from an empty log hands out an empty record and changes nothing.
    for (int i = 0; i < 2; ++i) {
        const LogRecord none = fetcher.takeFirst();
        QVERIFY(none.interface.isEmpty());
        QVERIFY(none.data.isEmpty());
        QVERIFY(!none.date.isValid());
        QVERIFY(!fetcher.hasData());
    }

    logger.sent("COM3 (USB,9600)", QDateTime::currentDateTime(), "SW9\r\n");
    QVERIFY(fetcher.hasData());
    QCOMPARE(fetcher.takeFirst().data, QByteArray("SW9\r\n"));
    QVERIFY(!fetcher.hasData());
    // A log that has been filled and drained must behave like one that was never used.
    QVERIFY(fetcher.takeFirst().data.isEmpty());
}

void TestCommunicationLog::recordsKeepWhatWasPassed()
{
    Logger logger;
    ILogger& writer = logger;
    // A QDateTime built without a time spec is local time, so the conversion to local leaves it
    // alone and date and time can be compared directly, whatever the zone of the machine.
    const QDateTime first(QDate(2025, 9, 15), QTime(13, 45, 7, 123));
    const QDateTime second(QDate(2025, 12, 31), QTime(23, 59, 59, 999));

    writer.sent("COM3 (USB,9600)", first, QByteArray("GetInfo()\r\n"));
    writer.received("LAN (127.0.0.5,1001)", second, QByteArray());
    // The length is given because the bytes hold a zero: without it the array would end there and
    // keep 1 byte of 4.
    writer.received("COM3 (USB,9600)", first, QByteArray("\xff\x00\r\n", 4));

    const LogRecord out = logger.takeFirst();
    QVERIFY(!out.incoming);
    QCOMPARE(out.interface, QString("COM3 (USB,9600)"));
    QCOMPARE(out.date, first.date());
    QCOMPARE(out.time, first.time());
    QCOMPARE(out.data, QByteArray("GetInfo()\r\n"));

    // A read that brought no bytes still makes an "IN" record.
    const LogRecord emptyIn = logger.takeFirst();
    QVERIFY(emptyIn.incoming);
    QCOMPARE(emptyIn.interface, QString("LAN (127.0.0.5,1001)"));
    QCOMPARE(emptyIn.date, second.date());
    QCOMPARE(emptyIn.time, second.time());
    QVERIFY(emptyIn.data.isEmpty());

    const LogRecord binary = logger.takeFirst();
    QVERIFY(binary.incoming);
    QCOMPARE(binary.data, QByteArray("\xff\x00\r\n", 4));
    QVERIFY(!logger.hasData());
}

// The engine stamps in UTC; the view shows the local time of that instant,
// as it did when the stamp itself was local.
void TestCommunicationLog::stampsAreShownInLocalTime()
{
    // A failed QCOMPARE returns from the function at once, so the old zone is saved here and
    // restored before the first comparison. Otherwise one failure would leave the later tests in
    // the wrong zone.
    const QByteArray oldTz = qgetenv("TZ");
    // The rule is spelled out, so no zone database is needed: one hour ahead of UTC, two from the
    // last Sunday of March to the last Sunday of October. Thus 11:45 UTC in September shows as
    // 13:45, and 23:30 UTC on 31 December as 00:30 on 1 January.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();

    Logger logger;
    const QDateTime utc(QDate(2025, 9, 15), QTime(11, 45, 7, 123), Qt::UTC);
    const QDateTime winterUtc(QDate(2025, 12, 31), QTime(23, 30, 0, 5), Qt::UTC);
    logger.received("COM3 (USB,9600)", utc, "1 N;1 mm;1 mm;5 ms\r\n");
    // The same instant handed over as local time must not be shifted a second time.
    logger.sent("COM3 (USB,9600)", utc.toLocalTime(), "GetInfo()\r\n");
    logger.received("COM3 (USB,9600)", winterUtc, "x");
    // An invalid stamp doesn't cost the record: its bytes are kept and only date and time stay
    // invalid.
    logger.sent("COM3 (USB,9600)", QDateTime(), "y");

    // The records are taken while the test zone is still set, so the result doesn't depend on
    // whether the log converts on writing or on taking.
    const LogRecord fromUtc = logger.takeFirst();
    const LogRecord fromLocal = logger.takeFirst();
    const LogRecord nextYear = logger.takeFirst();
    const LogRecord noTime = logger.takeFirst();

    // A null value means TZ was not set before. It has to be removed then, as an empty TZ is not
    // the same as none.
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();

    QCOMPARE(fromUtc.date, QDate(2025, 9, 15));
    QCOMPARE(fromUtc.time.toString("HH:mm:ss.zzz"), QString("13:45:07.123"));
    QCOMPARE(fromLocal.date, fromUtc.date);
    QCOMPARE(fromLocal.time, fromUtc.time);
    QCOMPARE(nextYear.date, QDate(2026, 1, 1));
    QCOMPARE(nextYear.time.toString("HH:mm:ss.zzz"), QString("00:30:00.005"));
    QVERIFY(!noTime.date.isValid());
    QVERIFY(!noTime.time.isValid());
    QCOMPARE(noTime.data, QByteArray("y"));
}

void TestCommunicationLog::fullLogDropsTheOldestAndCountsThem()
{
    // With room for 3, record 4 pushes out 1 and record 5 pushes out 2. That makes two drops and
    // leaves 3, 4 and 5.
    Logger logger(3);
    QCOMPARE(logger.droppedCount(), quint64(0));
    for (int i = 1; i <= 5; ++i)
        logger.received("COM3 (USB,9600)", QDateTime::currentDateTimeUtc(), QByteArray::number(i));
    QCOMPARE(logger.droppedCount(), quint64(2));

    // Taking makes room again: nothing more is dropped.
    QCOMPARE(logger.takeFirst().data, QByteArray("3"));
    logger.sent("COM3 (USB,9600)", QDateTime::currentDateTimeUtc(), "6");
    QCOMPARE(logger.droppedCount(), quint64(2));

    QByteArrayList left;
    while (logger.hasData())
        left << logger.takeFirst().data;
    QCOMPARE(left, (QByteArrayList{"4", "5", "6"}));
}

void TestCommunicationLog::recordsFromSeveralThreadsComeOutWholeAndInOrder()
{
    constexpr int kWriters = 4;
    constexpr int kPerWriter = 2000;
    Logger logger;
    // Holds the writers back until the last one is started, so that their writes really overlap.
    std::atomic<bool> go{false};

    std::vector<std::unique_ptr<QThread>> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back(QThread::create([&logger, &go, w] {
            while (!go.load())
                QThread::yieldCurrentThread();
            const QString name = QString("writer %1").arg(w);
            for (int i = 0; i < kPerWriter; ++i) {
                const QByteArray data = QByteArray::number(w) + ':' + QByteArray::number(i);
                // Direction follows from the number in the data, odd for received and even for
                // sent, so the reader can tell when fields of two records were mixed.
                if (i % 2)
                    logger.received(name, QDateTime::currentDateTime(), data);
                else
                    logger.sent(name, QDateTime::currentDateTime(), data);
            }
        }));
        writers.back()->start();
    }

    // Drain while the writers are still writing, as the terminal view does.
    go = true;
    QList<LogRecord> taken;
    auto drain = [&] {
        while (logger.hasData())
            taken.append(logger.takeFirst());
    };
    bool running = true;
    while (running) {
        // Draining comes before the check for finished threads. A writer may still add records
        // between the two and then end, which is why one more drain follows after the threads are
        // joined.
        drain();
        running = false;
        for (const auto& thread : writers)
            running = running || !thread->isFinished();
    }
    for (const auto& thread : writers)
        QVERIFY(thread->wait(TestSupport::scaledMs(10000)));
    drain();

    // Also fails if a record was dropped, so a default Logger has to hold whatever backlog builds
    // up while the reader lags behind.
    QCOMPARE(taken.size(), kWriters * kPerWriter);
    int next[kWriters] = {};
    for (const LogRecord& record : taken) {
        // Data "2:17" must come from "writer 2", be incoming because 17 is odd, and arrive when
        // next[2] is 17.
        const QList<QByteArray> parts = record.data.split(':');
        QCOMPARE(parts.size(), 2);
        const int w = parts[0].toInt();
        const int i = parts[1].toInt();
        QVERIFY(w >= 0 && w < kWriters);
        // Each record whole: its name, direction and bytes belong together,
        // and each writer's records come out in the order it wrote them.
        QCOMPARE(record.interface, QString("writer %1").arg(w));
        QCOMPARE(record.incoming, i % 2 == 1);
        QCOMPARE(i, next[w]);
        ++next[w];
    }
}

void TestCommunicationLog::localTimeFollowsZoneChanges_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<QDateTime>("local");

    const auto utc = [](int y, int mo, int d, int h, int mi, int s, int ms) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
    };
    // Wall-clock values are carried with a UTC spec on purpose. As local times they would depend
    // on the zone in force when compared, and an hour repeated in autumn would be ambiguous.
    const auto local = [](int y, int mo, int d, int h, int mi, int s, int ms) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
    };
    QTest::newRow("Warsaw, just before summer time") << QByteArray("Europe/Warsaw")
        << utc(2026, 3, 29, 0, 59, 59, 999) << local(2026, 3, 29, 1, 59, 59, 999);
    // At 01:00 UTC the offset goes from one hour to two, so the clock jumps from 01:59:59 to
    // 03:00:00.
    QTest::newRow("Warsaw, summer time begins") << QByteArray("Europe/Warsaw")
        << utc(2026, 3, 29, 1, 0, 0, 0) << local(2026, 3, 29, 3, 0, 0, 0);
    // The offset falls back to one hour at 01:00 UTC. The neighbour one second earlier shows
    // 02:59:59.001, so the shown times run backwards here.
    QTest::newRow("Warsaw, back to winter time") << QByteArray("Europe/Warsaw")
        << utc(2026, 10, 25, 1, 0, 0, 1) << local(2026, 10, 25, 2, 0, 0, 1);
    // An offset of 5:45 turns 18:15 into midnight of the next day.
    QTest::newRow("Kathmandu, quarter-hour offset") << QByteArray("Asia/Kathmandu")
        << utc(2026, 1, 1, 18, 15, 0, 0) << local(2026, 1, 2, 0, 0, 0, 0);
    // Half a second before the epoch is a negative count of milliseconds, and rounding it towards
    // zero would give the wrong second. The later neighbour falls on the other side of the epoch.
    QTest::newRow("before 1970") << QByteArray("Europe/Warsaw")
        << utc(1969, 12, 31, 23, 59, 59, 500) << local(1970, 1, 1, 0, 59, 59, 500);
}

// Records stamped close together across a change of the zone's offset each
// get the offset of their own instant.
void TestCommunicationLog::localTimeFollowsZoneChanges()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, utc);
    QFETCH(QDateTime, local);

    const QByteArray previous = qgetenv("TZ");
    qputenv("TZ", zone);
    tzset();
    Logger logger;
    // Neighbours one second before and after share the quarter hour or not.
    logger.received("COM1", utc.addSecs(-1), "a");
    logger.received("COM1", utc, "b");
    logger.received("COM1", utc.addSecs(1), "c");
    QList<QDateTime> shown;
    while (logger.hasData()) {
        const LogRecord record = logger.takeFirst();
        shown << QDateTime(record.date, record.time, Qt::UTC);
    }
    QList<QDateTime> expected;
    for (int s = -1; s <= 1; ++s) {
        // Has to run before TZ is restored, as toLocalTime uses the zone in force. Qt's own
        // conversion serves as reference for the three records, and the middle one is also checked
        // against the value written in the table.
        const QDateTime instant = utc.addSecs(s).toLocalTime();
        expected << QDateTime(instant.date(), instant.time(), Qt::UTC);
    }
    if (previous.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", previous);
    tzset();
    QCOMPARE(shown, expected);
    QCOMPARE(shown.at(1), local);
}

QTEST_GUILESS_MAIN(TestCommunicationLog)
#include "tst_communicationlog.moc"
