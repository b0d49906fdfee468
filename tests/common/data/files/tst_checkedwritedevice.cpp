#include "common/data/files/CheckedWriteDevice.h"
#include "tests/common/data/files/FileSizeLimit.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>

using Common::CheckedWriteDevice;

class TestCheckedWriteDevice : public QObject
{
    Q_OBJECT

private slots:
    void everyByteOrTheFirstCause_data();
    void everyByteOrTheFirstCause();
};

void TestCheckedWriteDevice::everyByteOrTheFirstCause_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("wholeWrites");
    QTest::addColumn<bool>("buffered");
    QTest::newRow("no limit") << 50 << 4000 << qint64(0) << 50 << false;
    // The file takes the part that fits and calls it done; the rest fails.
    QTest::newRow("one block past the limit") << 1 << 100000 << qint64(40000) << 0 << false;
    QTest::newRow("small blocks, the last in part") << 100 << 1000 << qint64(40500) << 40 << false;
    QTest::newRow("small blocks, ending at the limit") << 100 << 1000 << qint64(40000) << 40 << false;
    // The file's 16 KiB buffer reaches the disk in part when a later block
    // does not fit beside it: the blocks before were taken whole.
    QTest::newRow("buffered, its buffer in part") << 100 << 1000 << qint64(40500) << 48 << true;
}

void TestCheckedWriteDevice::everyByteOrTheFirstCause()
{
    QFETCH(int, blocks);
    QFETCH(int, blockSize);
    QFETCH(qint64, limit);
    QFETCH(int, wholeWrites);
    QFETCH(bool, buffered);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("out.bin")));
    QVERIFY(file.open(buffered ? QIODevice::WriteOnly : QIODevice::WriteOnly | QIODevice::Unbuffered));
    CheckedWriteDevice device(file);
    QVERIFY(device.open(QIODevice::WriteOnly));

    QByteArray expected;
    int whole = 0;
    {
        std::unique_ptr<FileSizeLimit> fullDisk;
        if (limit > 0) {
            fullDisk = std::make_unique<FileSizeLimit>(static_cast<rlim_t>(limit));
            QVERIFY(fullDisk->isActive());
        }
        for (int b = 0; b < blocks; ++b) {
            const QByteArray block(blockSize, char('a' + b % 26));
            const qint64 taken = device.write(block);
            QVERIFY2(taken == block.size() || taken == -1, qPrintable(QString::number(taken)));
            if (taken == block.size()) {
                ++whole;
                expected += block;
            }
        }
    }
    QCOMPARE(whole, wholeWrites);
    QCOMPARE(device.failed(), limit > 0);
    // Every byte the file took is counted, including those of the block
    // that did not fit whole; a buffered file takes them before the disk.
    if (buffered) {
        QCOMPARE(device.written(), qint64(wholeWrites) * blockSize);
    } else {
        QCOMPARE(device.written(), limit > 0 ? limit : qint64(blocks) * blockSize);
        QCOMPARE(file.size(), device.written());
    }
    if (limit > 0) {
        QCOMPARE(device.errorString(), qt_error_string(EFBIG));
        // Once failed, always failed, and the first cause stays, though the
        // disk has room again.
        QCOMPARE(device.write(QByteArray(10, 'z')), qint64(-1));
        QCOMPARE(device.errorString(), qt_error_string(EFBIG));
        QCOMPARE(device.written(), buffered ? qint64(wholeWrites) * blockSize : limit);
    }
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith(expected));
}

QTEST_MAIN(TestCheckedWriteDevice)
#include "tst_checkedwritedevice.moc"
