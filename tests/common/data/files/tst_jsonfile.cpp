/*
 * Checks how JSON documents are saved, chosen in a file dialog, read and refused, and also the
 * duplicate-key scan, the binding of object fields to readers, and the HTML link helpers. For the
 * file tests a FileDialogAnswerer picks the path while readJsonFile() or save() has its dialog
 * open, and error messages land in the shared m_messages instead of on screen. Since that recorder
 * outlives a single test and whole lists are compared, tests that provoke errors empty it
 * afterwards. initTestCase() has to run first, so that remembered folders go to a temporary
 * settings store.
 */
#include "common/data/files/DuplicateJsonKey.h"
#include "common/data/files/FieldBinderMap.h"
#include "common/data/files/FileUtilFactory.h"
#include "common/data/files/Html.h"
#include "common/data/files/IJsonSerializable.h"
#include "common/data/files/JsonFile.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/common/data/files/RecordingFileMessages.h"
#include "tests/support/UnusableFile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonValue>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The size limit handed to readJsonFile(), 1,048,576 bytes. The refusal text expected in
// fileOverTheLimitIsRefusedUnread() spells it as "1 MiB", so the two change together.
constexpr qint64 kOneMiB = 1 << 20;

// Wraps a ready-made object, so save() can be given whatever JSON content a test needs.
class Document : public Common::Json::IJsonSerializable
{
public:
    explicit Document(QJsonObject object) : m_object(std::move(object)) {}
    QJsonObject toJson() const override { return m_object; }

private:
    QJsonObject m_object;
};

// Reads a number field and counts its own reads and its deletion.
struct Reads
{
    // Reader names in the order of the calls, including calls whose value was refused.
    QStringList keys;
    int deleted = 0;
};

// Holds references to the target and the counters, and its destructor still writes to the
// counters. Both must therefore outlive the map that owns the reader.
class NumberReader : public Common::Json::IParsable
{
public:
    NumberReader(QString key, double& target, Reads& reads)
        : m_key(std::move(key)), m_target(target), m_reads(reads) {}
    ~NumberReader() override { ++m_reads.deleted; }
    bool parse(const QJsonValue& value) override
    {
        // Logged before the type check, so a refused value still counts as a read.
        m_reads.keys.append(m_key);
        // A value such as "fast" is refused and the target keeps what it had.
        if (!value.isDouble())
            return false;
        m_target = value.toDouble();
        return true;
    }

private:
    QString m_key;
    double& m_target;
    Reads& m_reads;
};

} // namespace

class TestJsonFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void savedDocumentLoadsBackEqual();
    void syntaxErrorIsReportedAndLoadsNothing();
    void syntaxErrorNamesFileLineAndColumn_data();
    void syntaxErrorNamesFileLineAndColumn();
    void unopenedFileIsNamedWithItsCause_data();
    void unopenedFileIsNamedWithItsCause();
    void folderIsRememberedAfterAParsedFileOnly();
    void cancelledLoadReportsNothing();
    void fileOverTheLimitIsRefusedUnread_data();
    void fileOverTheLimitIsRefusedUnread();
    void duplicateKeys_data();
    void duplicateKeys();
    void fieldBinding_data();
    void fieldBinding();
    void insertReplacesAndReleasesTheOldReader();
    void links();

private:
    // Files written by the tests and the settings folder live here; the directory is removed
    // together with the test object.
    QTemporaryDir m_dir;
    RecordingFileMessages m_messages;
    // Members are built in the order of declaration, so this has to stay below m_messages, which
    // its initializer uses.
    Common::FileUtilFactory m_factory{m_messages};
};

// Qt Test calls this before the other tests. QSettings::setPath() does not affect QSettings
// objects that already exist, so the redirection must come before the first load or save.
void TestJsonFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
}

void TestJsonFile::savedDocumentLoadsBackEqual()
{
    // The content exercises the writer and the parser: a non-ASCII letter, quotes and a backslash
    // that need escaping, a negative fraction, a small number that may be written with an
    // exponent, and objects nested in an array.
    const QJsonObject object{
        {"App Type", 3},
        {"Id", QStringLiteral("Próba \"A\"\\1")},
        {"Reference Position", -0.125},
        {"Steps", QJsonArray{QJsonObject{{"Speed", 10}}, QJsonObject{{"Speed", 2.5e-3}}}},
    };
    const QString path = m_dir.filePath("workspace.json");
    // One answerer serves both dialogs: the path is first the file to save and then the file to
    // open.
    FileDialogAnswerer answerer(path);

    QVERIFY(Common::Json::save(Document(object), m_factory, "StandWorkspace"));
    const std::optional<QJsonDocument> loaded =
        Common::Json::readJsonFile(m_factory, m_messages, "StandWorkspace", kOneMiB);

    QVERIFY(loaded.has_value());
    QCOMPARE(loaded->object(), object);
    // The record is overwritten by each dialog that is answered, so this is the filter of the load
    // dialog.
    QCOMPARE(answerer.seen().nameFilters, QStringList{"JSON files (*.json)"});
    QVERIFY(m_messages.parseErrors.isEmpty());
}

void TestJsonFile::syntaxErrorIsReportedAndLoadsNothing()
{
    const QString path = QStringLiteral(MORVANE_TESTS_DIR "/common/data/files/data/truncated.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The expected message is taken from Qt's own parser on the same bytes, so the test does not
    // depend on its wording.
    QJsonParseError expected;
    QVERIFY(QJsonDocument::fromJson(file.readAll(), &expected).isNull());

    FileDialogAnswerer answerer(path);
    const std::optional<QJsonDocument> loaded =
        Common::Json::readJsonFile(m_factory, m_messages, "StandWorkspace", kOneMiB);

    QVERIFY(!loaded.has_value());
    QCOMPARE(m_messages.parseErrors, QStringList{expected.errorString()});
    m_messages.parseErrors.clear();
}

void TestJsonFile::syntaxErrorNamesFileLineAndColumn_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("place");
    // Places are "line:column", both counted from 1. Here the 2 that stands where a colon belongs
    // is in column 7, and the reported place is one past it.
    QTest::newRow("missing colon") << QByteArray("{\n  \"a\": 1,\n  \"b\" 2\n}\n")
                                   << "missing name separator" << "3:8";
    QTest::newRow("unterminated object") << QByteArray("{\n  \"a\": 1,\n  \"b\": 2\n")
                                         << "unterminated object" << "4:1";
    // A two-byte character before the fault is one column.
    QTest::newRow("after a Polish letter") << QByteArray("{\n  \"\xc5\xbc\": x\n}")
                                           << "illegal number" << "2:8";
    // The parser would keep one of the two values without a word.
    QTest::newRow("a key given twice")
        << QByteArray("{\n  \"Speed\": 12.5,\n  \"Distance\": 50,\n  \"Speed\": 99999\n}\n")
        << "the key \"Speed\" is given a second time" << "4:3";
    QTest::newRow("a key given twice in a step")
        << QByteArray("{\"Steps\": [{\"Speed\": 1},\n {\"Speed\": 2, \"Sp\\u0065ed\": 3}]}")
        << "the key \"Speed\" is given a second time" << "2:15";
}

void TestJsonFile::syntaxErrorNamesFileLineAndColumn()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    QFETCH(QString, place);
    // The row's name goes into the file name, so each row has a file of its own.
    const QString path = m_dir.filePath(QStringLiteral("syntax %1.json").arg(QTest::currentDataTag()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();
    // The lists are compared whole, and the truncated-file test clears the error texts but leaves
    // its place behind, so both are emptied here.
    m_messages.parseErrors.clear();
    m_messages.parsePlaces.clear();

    FileDialogAnswerer answerer(path);
    QVERIFY(!Common::Json::readJsonFile(m_factory, m_messages, "StandWorkspace", kOneMiB));
    QCOMPARE(m_messages.parseErrors, QStringList{error});
    QCOMPARE(m_messages.parsePlaces, QStringList{path + ":" + place});
    // Assigning a fresh recorder empties all its lists and the counter at once, while m_messages
    // stays the same object that the factory was given.
    m_messages = RecordingFileMessages();
}

void TestJsonFile::unopenedFileIsNamedWithItsCause_data()
{
    // The shared rows have to supply the "kind" and "reason" columns that the test fetches.
    TestSupport::UnusableFile::addRows();
}

// None of these blocks the window: each is named with the system's cause.
void TestJsonFile::unopenedFileIsNamedWithItsCause()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A kind that begins with a slash is itself the path to open; any other becomes a name in this
    // row's own folder.
    const QString path = kind.startsWith('/') ? kind : dir.filePath(kind);
    TestSupport::UnusableFile unusable;
    const auto made = unusable.make(kind, path);
    QVERIFY(made != TestSupport::UnusableFile::Failed);
    // Permission bits do not stop root from reading, so there is no failure to observe and the row
    // is skipped.
    if (made == TestSupport::UnusableFile::ReadableAnyway)
        QSKIP("Files without read permission are read here (run as root).");

    FileDialogAnswerer answerer(path);
    QVERIFY(!Common::Json::readJsonFile(m_factory, m_messages, "StandWorkspace", kOneMiB));
    QCOMPARE(m_messages.openFailures, QStringList{path + ": " + reason});
    m_messages = RecordingFileMessages();
}

// The next dialog starts where a document was read, not where one failed.
void TestJsonFile::folderIsRememberedAfterAParsedFileOnly()
{
    QTemporaryDir good;
    QTemporaryDir bad;
    QVERIFY(good.isValid() && bad.isValid());
    // The file is closed when the lambda returns, so its content is on disk before the dialog
    // picks it.
    const auto write = [](const QString& path, const QByteArray& text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    QVERIFY(write(good.filePath("w.json"), "{}"));
    QVERIFY(write(bad.filePath("w.json"), "{"));
    {
        // The block ends this answerer before the next one starts; two alive together would both
        // watch for the same dialog.
        FileDialogAnswerer answerer(good.filePath("w.json"));
        QVERIFY(Common::Json::readJsonFile(m_factory, m_messages, "Remembered", kOneMiB));
    }
    {
        FileDialogAnswerer answerer(bad.filePath("w.json"));
        // The failing load comes second, so if it stored its folder it would replace the good one.
        // The files share a name, which leaves the folder as the difference.
        QVERIFY(!Common::Json::readJsonFile(m_factory, m_messages, "Remembered", kOneMiB));
    }
    // The key joins a fixed group with the name given to readJsonFile(). "Remembered" is used by
    // this test alone, so the folders of other loads cannot disturb it.
    QCOMPARE(QSettings().value("SavedFilePaths/Remembered").toString(), good.path());
    m_messages = RecordingFileMessages();
}

void TestJsonFile::cancelledLoadReportsNothing()
{
    // Without a path the answerer rejects the dialog.
    FileDialogAnswerer answerer;
    QVERIFY(!Common::Json::readJsonFile(m_factory, m_messages, "StandWorkspace", kOneMiB).has_value());
    // Without this check, a load that failed before asking for a file would pass as cancelled.
    QVERIFY(answerer.seen().opened);
    QVERIFY(m_messages.parseErrors.isEmpty());
    QCOMPARE(m_messages.openErrors, 0);
}

void TestJsonFile::fileOverTheLimitIsRefusedUnread_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("loaded");
    // The limit itself is still allowed: 1,048,576 bytes load and 1,048,577 are refused.
    QTest::newRow("at the limit") << kOneMiB << true;
    QTest::newRow("one byte over") << kOneMiB + 1 << false;
}

void TestJsonFile::fileOverTheLimitIsRefusedUnread()
{
    QFETCH(qint64, size);
    QFETCH(bool, loaded);
    // A document that parses whatever its size: white space fills it up.
    QByteArray bytes = QJsonDocument(QJsonObject{{"App Type", "Peak"}}).toJson();
    // The spaces follow the closing brace, where JSON permits them, so size is the sole reason for
    // a refusal.
    bytes.append(QByteArray(int(size - bytes.size()), ' '));
    const QString path = m_dir.filePath("big.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), size);
    file.close();

    FileDialogAnswerer answerer(path);
    QString chosen;
    const std::optional<QJsonDocument> document =
        Common::Json::readJsonFile(m_factory, m_messages, "StandWorkspace", kOneMiB, &chosen);

    QCOMPARE(document.has_value(), loaded);
    // The chosen path is handed back for a refused file too, not just for a loaded one.
    QCOMPARE(chosen, path);
    const QStringList refused{QDir::toNativeSeparators(path)
                              + ": The file is larger than 1 MiB, far larger than any document of "
                                "its kind."};
    QCOMPARE(m_messages.unusableFiles, loaded ? QStringList() : refused);
    QVERIFY(m_messages.parseErrors.isEmpty());
    m_messages.unusableFiles.clear();
}

void TestJsonFile::duplicateKeys_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");  // empty when every object's keys differ
    // Byte offset of the opening quote of the repeated key. Rows with an empty key expect no
    // result, and their offset is not looked at.
    QTest::addColumn<int>("offset");

    // Keys are compared within one object: siblings, a nested object and string values that look
    // like keys do not clash.
    QTest::newRow("one key in sibling objects") << QByteArray(R"({"s": [{"a": 1}, {"a": 2}]})") << "" << 0;
    QTest::newRow("the key of an inner object") << QByteArray(R"({"a": {"a": 1}})") << "" << 0;
    QTest::newRow("a value like a key") << QByteArray(R"({"a": "a", "b": ["b", "a"]})") << "" << 0;
    // The scan must still know the outer object's keys after passing through nested ones. The
    // second "x" has its opening quote at byte 36.
    QTest::newRow("after an inner object")
        << QByteArray(R"({"x": {"a": 1, "b": [1, {"c": 2}]}, "x": 2})") << "x" << 36;
    QTest::newRow("after an inner array") << QByteArray(R"({"x": [1, 2], "y": 0, "x": 3})") << "x" << 22;
    QTest::newRow("escaped quote") << QByteArray(R"({"a\"": 1, "a\"": 2})") << "a\"" << 11;
    // The escaped surrogate pair and the UTF-8 character are the same key after decoding. The
    // offset counts raw bytes: the twelve bytes of escapes fill positions 2 to 13, which puts the
    // second key's quote at 20.
    QTest::newRow("a two-unit escape") << QByteArray(R"({"\ud83d\ude00": 1, "😀": 2})") << "😀" << 20;
    QTest::newRow("a blank makes another key") << QByteArray(R"({"a": 1, "a ": 2})") << "" << 0;
    // The input ends inside the key, before its closing quote, and the text up to there is still
    // compared.
    QTest::newRow("cut short in the second key") << QByteArray(R"({"a": 1, "a)") << "a" << 9;
}

void TestJsonFile::duplicateKeys()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(int, offset);

    const std::optional<Common::Json::DuplicateKey> twice = Common::Json::findDuplicateKey(text);
    QCOMPARE(twice.has_value(), !key.isEmpty());
    if (twice) {
        QCOMPARE(twice->key, key);
        QCOMPARE(twice->offset, offset);
    }
}

void TestJsonFile::fieldBinding_data()
{
    QTest::addColumn<QJsonObject>("object");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("readKeys");
    QTest::addColumn<double>("distance");

    // Readers are walked in key order: "Distance", "Speed", "Time".
    QTest::newRow("all present")
        << QJsonObject{{"Speed", 1}, {"Distance", 2}, {"Time", 3}} << true
        << QStringList{"Distance", "Speed", "Time"} << 2.0;
    QTest::newRow("a refused value does not stop the read")
        << QJsonObject{{"Speed", "fast"}, {"Distance", 2}, {"Time", 3}} << false
        << QStringList{"Distance", "Speed", "Time"} << 2.0;
    // "Speed" is absent, so "Time" is not reached, yet the "Distance" already read keeps its new
    // value: a failed read is not undone.
    QTest::newRow("a missing key stops the read")
        << QJsonObject{{"Distance", 2}, {"Time", 3}} << false
        << QStringList{"Distance"} << 2.0;
    // A distance of -1 is the starting value in fieldBinding() and means that its reader was not
    // called.
    QTest::newRow("first key missing") << QJsonObject{{"Speed", 1}, {"Time", 3}} << false
                                       << QStringList{} << -1.0;
}

void TestJsonFile::fieldBinding()
{
    QFETCH(QJsonObject, object);
    QFETCH(bool, result);
    QFETCH(QStringList, readKeys);
    QFETCH(double, distance);

    // Declared outside the block so that it outlives the map and the deletions can still be
    // counted after the map is gone.
    Reads reads;
    double speed = -1, dist = -1, time = -1;
    {
        Common::Json::FieldBinderMap map;
        // Inserted in reverse key order, so the order in which they are read shows that the map
        // sorts by key. The map takes ownership of the raw pointers.
        map.insert("Time", new NumberReader("Time", time, reads));
        map.insert("Speed", new NumberReader("Speed", speed, reads));
        map.insert("Distance", new NumberReader("Distance", dist, reads));

        QCOMPARE(map.readFrom(object), result);
        // The readers are released after the read, whatever its outcome.
        QCOMPARE(reads.deleted, 3);
    }
    // Still 3 after the map's destruction, so no reader was deleted a second time.
    QCOMPARE(reads.deleted, 3);
    QCOMPARE(reads.keys, readKeys);
    QCOMPARE(dist, distance);
}

void TestJsonFile::insertReplacesAndReleasesTheOldReader()
{
    // Separate counters, and reader names that differ from the map key, tell which of the two
    // readers was released and which was called.
    Reads first, second;
    double target = 0;
    Common::Json::FieldBinderMap map;
    map.insert("Speed", new NumberReader("first", target, first));
    // insert() takes a unique_ptr as well as a raw pointer. Using the same key again deletes the
    // earlier reader at once, before any read.
    map.insert("Speed", std::make_unique<NumberReader>("second", target, second));
    QCOMPARE(first.deleted, 1);

    QVERIFY(map.readFrom(QJsonObject{{"Speed", 7}}));
    QCOMPARE(first.keys, QStringList{});
    QCOMPARE(second.keys, QStringList{"second"});
    QCOMPARE(target, 7.0);
}

void TestJsonFile::links()
{
    // link() uses the address as both target and text, whereas mailLink() puts "mailto:" in the
    // target and leaves the visible text without it.
    QCOMPARE(Common::Html::link("https://example.org/a?b=1"),
             QStringLiteral("<a href=\"https://example.org/a?b=1\">https://example.org/a?b=1</a>"));
    QCOMPARE(Common::Html::mailLink("info@example.org"),
             QStringLiteral("<a href=\"mailto:info@example.org\">info@example.org</a>"));
}

QTEST_MAIN(TestJsonFile)
#include "tst_jsonfile.moc"
