/*
 * Checks writeWholeFile() and readWholeFile() from the file dialog down to the bytes on disk. A
 * factory supplies the reader or writer, a FileDialogAnswerer picks the path, and
 * RecordingFileMessages collects the errors that would otherwise be shown to a user. Failures are
 * provoked in two places: FileSizeLimit makes the write itself fail, and RefusingSyncFactory lets
 * the write pass and refuses the sync that follows. In both cases the old file has to survive
 * untouched.
 */
#include "common/data/files/FileTypes.h"
#include "common/data/files/FileUtil.h"
#include "common/data/files/FileUtilFactory.h"
#include "common/data/files/LocationFilePathGetter.h"
#include "common/data/files/WholeFile.h"
#include "common/data/files/WriteFileWrapper.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/common/data/files/FileSizeLimit.h"
#include "tests/common/data/files/RecordingFileMessages.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writers whose storage device refuses the data when they are synced, as a
// network share or a removable disk may after every write went through.
class RefusingSyncFactory : public Common::FileUtilFactory
{
public:
    // Keeps seenAtSync as a plain pointer without owning it, so the array has to outlive the
    // writers made here.
    RefusingSyncFactory(Common::IMessageBoxesFileOperation& messages, QByteArray* seenAtSync)
        : FileUtilFactory(messages)
        , m_messages(messages)
        , m_seenAtSync(seenAtSync)
    {
    }

    std::unique_ptr<Common::IFileUtil> makeWriter(const QString& key, unsigned int type) const override
    {
        // The lambda captures this copy of the pointer rather than the factory itself.
        QByteArray* seen = m_seenAtSync;
        auto refuse = [seen](QFileDevice& file, QString& reason) {
            // What the device holds when it is asked to keep it: the
            // temporary file, reached through its open handle.
            QFile written(QStringLiteral("/proc/self/fd/%1").arg(file.handle()));
            // Opening the descriptor's /proc entry gives a separate handle that reads from the
            // start of the file. Bytes still waiting in the writer's own buffer would not show up
            // here, so a full copy proves they were flushed before the sync.
            if (written.open(QIODevice::ReadOnly))
                *seen = written.readAll();
            reason = QStringLiteral("Input/output error");
            // False refuses the sync; the reason set above ends up as the cause in the recorded
            // save error.
            return false;
        };
        return std::make_unique<Common::FileUtil>(
            m_messages, std::make_shared<Common::WriteFileWrapper>(refuse),
            std::make_shared<Common::LocationFilePathGetter>(true, key, type));
    }

private:
    // Held here besides the reference given to the base class, because makeWriter() builds the
    // FileUtil itself.
    Common::IMessageBoxesFileOperation& m_messages;
    QByteArray* m_seenAtSync;
};

} // namespace

class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writtenBytesReadBack();
    void shorterFileLeavesNoOldBytes();
    void cancelledDialogsDoNothing();
    // Has to stay behind the slots that compare m_messages.openErrors with 0: the counter is
    // shared by the whole class and this test raises it.
    void unopenableFileIsReported();
    void failedWriteKeepsOldFileAndSaysWhy_data();
    void failedWriteKeepsOldFileAndSaysWhy();

private:
    QString fileWith(const QByteArray& bytes, const QString& name);
    static QByteArray contents(const QString& path);

    QTemporaryDir m_dir;
    // Declared before m_factory, which is initialised with a reference to it.
    RecordingFileMessages m_messages;
    Common::FileUtilFactory m_factory{m_messages};
};

void TestWholeFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Nothing clears these settings between the tests, so a folder remembered under a key carries
    // over to later ones.
    isolateSettings(m_dir.filePath("settings"));
}

QString TestWholeFile::fileWith(const QByteArray& bytes, const QString& name)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // A short write counts as a failure and gives an empty path. On success the file is closed by
    // its destructor, which also flushes it.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QByteArray TestWholeFile::contents(const QString& path)
{
    QFile file(path);
    // The marker differs from the contents the tests expect, so a missing file fails the
    // comparison visibly instead of passing for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void TestWholeFile::writtenBytesReadBack()
{
    const QString path = m_dir.filePath("log.txt");
    // Letters outside ASCII take several bytes in UTF-8, so a conversion on the way to disk or
    // back would show.
    const QByteArray bytes = QStringLiteral("zażółć\ngęślą jaźń\n").toUtf8();
    FileDialogAnswerer answerer(path);

    QVERIFY(Common::writeWholeFile(m_factory, "TerminalLogsRaw", Common::FileTypes::Txt,
                                   [&] { return bytes; }, true));
    const std::optional<QByteArray> read =
        Common::readWholeFile(m_factory, "TerminalLogsRaw", Common::FileTypes::Txt, true);

    QVERIFY(read.has_value());
    QCOMPARE(*read, bytes);
    // The one answerer served both dialogs, the one for writing and the one for reading.
    QCOMPARE(answerer.count(), 2);
    QCOMPARE(QSettings().value("SavedFilePaths/TerminalLogsRaw").toString(), m_dir.path());
    QCOMPARE(m_messages.openErrors, 0);
}

void TestWholeFile::shorterFileLeavesNoOldBytes()
{
    // Writing over the start alone would leave "abc" followed by 997 old 'x' bytes.
    const QString path = fileWith(QByteArray(1000, 'x'), "short.txt");
    FileDialogAnswerer answerer(path);
    QVERIFY(Common::writeWholeFile(m_factory, "k", Common::FileTypes::Txt,
                                   [] { return QByteArray("abc"); }, false));
    QCOMPARE(contents(path), QByteArray("abc"));
}

void TestWholeFile::cancelledDialogsDoNothing()
{
    FileDialogAnswerer answerer;
    bool produced = false;
    QVERIFY(!Common::writeWholeFile(m_factory, "k", Common::FileTypes::Txt,
                                    [&] { produced = true; return QByteArray("x"); }, true));
    QVERIFY(!Common::readWholeFile(m_factory, "k", Common::FileTypes::Txt, true).has_value());
    QCOMPARE(answerer.count(), 2);
    // The producer runs only when there is a file to write to, so cancelling costs no work.
    QVERIFY(!produced);
    QCOMPARE(m_messages.openErrors, 0);

    // A missing producer is refused before any dialog opens, instead of throwing.
    QVERIFY(!Common::writeWholeFile(m_factory, "k", Common::FileTypes::Txt, {}, true));
    QCOMPARE(answerer.count(), 2);
}

void TestWholeFile::unopenableFileIsReported()
{
    // Earlier tests share the counter, so the check is on the increase: one error for the write
    // and one for the read.
    const int before = m_messages.openErrors;
    FileDialogAnswerer answerer(m_dir.filePath("no/such/folder/file.txt"));
    bool produced = false;
    QVERIFY(!Common::writeWholeFile(m_factory, "k", Common::FileTypes::Txt,
                                    [&] { produced = true; return QByteArray("x"); }, true));
    QVERIFY(!Common::readWholeFile(m_factory, "k", Common::FileTypes::Txt, true).has_value());
    QVERIFY(!produced);
    QCOMPARE(m_messages.openErrors, before + 2);
}

void TestWholeFile::failedWriteKeepsOldFileAndSaysWhy_data()
{
    QTest::addColumn<bool>("refusedAtSync");
    QTest::addColumn<QString>("cause");

    QTest::newRow("full disk") << false << "File too large";
    // Every write went through; the device reports the loss only at sync.
    QTest::newRow("refused at sync") << true << "Input/output error";
}

void TestWholeFile::failedWriteKeepsOldFileAndSaysWhy()
{
    QFETCH(bool, refusedAtSync);
    QFETCH(QString, cause);

    const QByteArray old("the previous contents");
    // 65536 bytes, well past the 4096 allowed in the "full disk" row, so that write must fail
    // partway.
    const QByteArray bytes(64 * 1024, 'y');
    const QString path = fileWith(old, "full.json");
    RecordingFileMessages messages;
    QByteArray seenAtSync;
    RefusingSyncFactory refusing(messages, &seenAtSync);
    Common::FileUtilFactory real(messages);
    const Common::IFileUtilFactory& factory =
        refusedAtSync ? static_cast<const Common::IFileUtilFactory&>(refusing) : real;
    FileDialogAnswerer answerer(path);
    // Starts as true, so the false checked below can only come from writeWholeFile().
    bool saved = true;
    {
        FileSizeLimit fullDisk(refusedAtSync ? RLIM_INFINITY : 4096);
        // Without a working limit the "full disk" row would simply succeed; stopping here names
        // the real cause.
        QVERIFY(fullDisk.isActive());
        saved = Common::writeWholeFile(factory, "k", Common::FileTypes::Json, [&] { return bytes; },
                                       true);
    }
    // The limit object is gone by now, so the checks run outside its scope.
    QVERIFY(!saved);
    QCOMPARE(contents(path), old);
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({"full.json*"}, QDir::Files), QStringList{"full.json"});
    // Comparing the whole list also demands exactly one message, made of the native path, a colon
    // and the cause.
    QCOMPARE(messages.saveErrors, QStringList{QDir::toNativeSeparators(path) + ": " + cause});
    QCOMPARE(messages.openErrors, 0);
    // Synced only once the buffer went out whole.
    if (refusedAtSync)
        QCOMPARE(seenAtSync, bytes);
}

QTEST_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
