/*
 * Passes error codes, and filled-in LoadError records, to a CSVRWErrorHandler and compares the
 * message boxes it requests with the expected text. The handler is built on a RecordingBoxHandler,
 * so a request ends up in a list that the tests read. Both data-driven tests share one convention:
 * an empty expected text means the handler must request no box. The last test repeats some reports
 * with a Polish translator installed and compares the recorded texts after removing it.
 */
#include "common/data/csv/CSVRWErrorHandler.h"
#include "common/data/csv/LoadError.h"
#include "tests/common/data/csv/CsvTestSupport.h"

#include <QTranslator>
#include <QtTest>

using Common::CSV::LoadError;

class TestCsvRwErrorHandler : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot once per row of the slot with the same name plus _data, so the two
    // names of a pair must be changed together.
    void saveMessages_data();
    void saveMessages();
    void loadMessages_data();
    void loadMessages();
    void messagesFollowTheLanguage();

private:
    // Declared before m_handler because members are initialised in declaration order and the
    // handler takes this object in its initialiser. One recorder serves all the tests, so each
    // clears the requests before it reports anything.
    RecordingBoxHandler m_boxes;
    Common::CSV::CSVRWErrorHandler m_handler{m_boxes};
};

void TestCsvRwErrorHandler::saveMessages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");
    const QString path = QStringLiteral("/tmp/run.csv");
    const QString full = QStringLiteral("No space left on device");
    // Cancelling is the user's own choice, so code 0 is met with silence.
    QTest::newRow("cancelled") << 0 << QString() << QString() << QString();
    QTest::newRow("no iterator") << 1 << QString() << QString() << "Internal error occured!";
    // A failed open says it as a failed write does.
    QTest::newRow("not opened") << 2 << path << "Permission denied"
                                << "Could not open file!<br>/tmp/run.csv<br><br>Permission denied";
    // The name is escaped for rich text, but its "%1" must come through unchanged. Text put
    // together by chained arg() calls could take that "%1" for a placeholder and replace it with
    // the reason.
    QTest::newRow("not opened, markup in the name")
        << 2 << "/tmp/<i>%1.csv" << "Permission denied"
        << "Could not open file!<br>/tmp/&lt;i&gt;%1.csv<br><br>Permission denied";
    // As the other saves say it: the file and the cause, both as written.
    QTest::newRow("not written") << 3 << path << full
                                 << "The file could not be saved:<br>/tmp/run.csv<br><br>"
                                    "No space left on device";
    // The same rule with "%2" and an ampersand: "<b>%2&" is expected as "&lt;b&gt;%2&amp;".
    QTest::newRow("not written, markup in the name")
        << 3 << "/tmp/<b>%2&.csv" << full
        << "The file could not be saved:<br>/tmp/&lt;b&gt;%2&amp;.csv<br><br>No space left on device";
    // A path is supplied, yet the expected text does not mention it. This text also breaks its
    // lines with "\n", where the ones that name a file use "<br>".
    QTest::newRow("separator conflict")
        << 4 << path << QString()
        << "With current CSV separator settings, exported data will be invalid!\n"
           "Column data contains column separator.\n"
           "In order to export data, change CSV settings: column separator or decimal separator.";
    // Codes on either side of 0 to 4 request no box, even when a path and a reason come with them.
    QTest::newRow("unknown") << 5 << path << full << QString();
    QTest::newRow("negative") << -1 << path << full << QString();
}

void TestCsvRwErrorHandler::saveMessages()
{
    QFETCH(int, code);
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QFETCH(QString, text);
    m_boxes.requests.clear();
    m_handler.onSaveError(code, path, reason);
    // A failed QCOMPARE leaves the function, so the count is checked first and first() is not
    // called on an empty list.
    QCOMPARE(m_boxes.requests.size(), text.isEmpty() ? 0 : 1);
    if (!text.isEmpty()) {
        QCOMPARE(m_boxes.requests.first().text, text);
        QCOMPARE(m_boxes.requests.first().icon, int(QMessageBox::Warning));
    }
}

// The "line" column has two uses: for code 3 it is the refused line of the file, for the other
// codes it is the file's path. loadMessages() sorts this out when it fills the LoadError.
void TestCsvRwErrorHandler::loadMessages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");
    // A refused line's box names the file after the reason.
    const QString named = QStringLiteral("<br><br>/runs/&lt;a&gt;.csv");
    QTest::newRow("cancelled") << 0 << QString() << QString() << QString();
    QTest::newRow("internal") << 1 << QString() << QString() << "Internal error occured!";
    QTest::newRow("not opened") << 2 << "/tmp/<run>.csv" << "No such file or directory"
                                << "Could not open file!<br>/tmp/&lt;run&gt;.csv<br><br>No such file or directory";
    QTest::newRow("refused line")
        << 3 << "5;12.5%2;" << "Bad value 100%1"
        << "There was na error while parsing data file (line 5):<br><tt>5;12.5%2;</tt><br>"
           "Bad value 100%1"
               + named;
    // The line is the file's; the handler's text is its own rich text, in
    // which the handler escaped what it quotes from the file.
    QTest::newRow("refused line with markup")
        << 3 << "<img src=x>;\"a\"&b" << "previous = &lt;b&gt;,<br>current = %2"
        << "There was na error while parsing data file (line 5):<br>"
           "<tt>&lt;img src=x&gt;;&quot;a&quot;&amp;b</tt><br>previous = &lt;b&gt;,<br>current = %2"
               + named;
    // A long line is quoted by its start and its length, words or not: the
    // box stays a few lines high, its OK button on the screen.
    const QString words = QStringLiteral("word ").repeated(6000);
    // "word " is 5 characters, so 6000 of them make 30000. The first 80 are 16 whole words with
    // their spaces, which leaves a space in front of the ellipsis.
    QTest::newRow("6000 words")
        << 3 << words << "Bad value"
        << "There was na error while parsing data file (line 5):<br><tt>"
               + words.left(80) + QString::fromUtf8("… (30000 characters)</tt><br>Bad value") + named;
    // The line is cut first and escaped afterwards. 80 characters are 26 groups of "<&>" and then
    // "<&", which escape to 347 characters. Cutting the escaped text at 80 would show far less of
    // the line and could split an entity such as "&amp;". The length in brackets also counts the
    // unescaped line: 3 x 400 = 1200.
    const QString unbroken = QStringLiteral("<&>").repeated(400);
    QTest::newRow("unbroken line with markup")
        << 3 << unbroken << "Bad value"
        << "There was na error while parsing data file (line 5):<br><tt>"
               + unbroken.left(80).toHtmlEscaped()
               + QString::fromUtf8("… (1200 characters)</tt><br>Bad value") + named;
    // The limit is inclusive: 80 characters are quoted whole, with no ellipsis or length.
    const QString atTheLimit = QStringLiteral("x").repeated(80);
    QTest::newRow("80 characters, whole")
        << 3 << atTheLimit << "Bad value"
        << "There was na error while parsing data file (line 5):<br><tt>" + atTheLimit
               + "</tt><br>Bad value" + named;
    // Never half of a character written as two.
    const QString pairAtTheCut = QStringLiteral("y").repeated(79) + QString::fromUtf8("😀").repeated(10);
    // Each emoji takes two QChars, so the length is 79 + 10 x 2 = 99. A cut at 80 would keep the
    // first half of the first emoji, so the quote ends at 79.
    QTest::newRow("surrogate pair at the cut")
        << 3 << pairAtTheCut << "Bad value"
        << "There was na error while parsing data file (line 5):<br><tt>"
               + QStringLiteral("y").repeated(79) + QString::fromUtf8("… (99 characters)</tt><br>Bad value") + named;
    QTest::newRow("no data rows") << 4 << "/tmp/<run>.csv" << QString()
                                  << "Could not load file!<br>/tmp/&lt;run&gt;.csv<br><br>"
                                     "The file holds no data rows.";
    QTest::newRow("unknown") << 5 << QString() << QString() << QString();
}

void TestCsvRwErrorHandler::loadMessages()
{
    QFETCH(int, code);
    QFETCH(QString, line);
    QFETCH(QString, reason);
    QFETCH(QString, text);
    m_boxes.requests.clear();
    LoadError error;
    error.code = code;
    error.line = line;
    error.errorText = reason;
    error.lineNumber = 5;
    // For a refused line the path is fixed, and its escaped form is the ending called "named" in
    // the data. For the other codes the "line" column is itself the path. The reason column fills
    // both errorText and reason, so a row does not depend on which of the two its code uses.
    error.filePath = code == LoadError::LineRefused ? QStringLiteral("/runs/<a>.csv") : line;
    error.reason = reason;

    m_handler.onLoadError(error);

    QCOMPARE(m_boxes.requests.size(), text.isEmpty() ? 0 : 1);
    if (!text.isEmpty()) {
        QCOMPARE(m_boxes.requests.first().text, text);
        QCOMPARE(m_boxes.requests.first().icon, int(QMessageBox::Warning));
        // The escaped line is only shown as written when the box takes it as rich text.
        if (code != LoadError::Internal)
            QCOMPARE(m_boxes.requests.first().textFormat, int(Qt::RichText));
    }
}

// The five reports are made while the translator is installed and compared after it is gone, so
// the language must be applied when the box is requested.
void TestCsvRwErrorHandler::messagesFollowTheLanguage()
{
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral(":/i18n/commonlib_polish.qm")));
    QVERIFY(QCoreApplication::installTranslator(&polish));
    m_boxes.requests.clear();
    LoadError error;
    error.code = LoadError::LineRefused;
    error.lineNumber = 3;
    // The reason and the path stay unset, so the expected text stops after the "<br>" that follows
    // the quoted line: an empty path adds no file name.
    error.line = "x";
    m_handler.onLoadError(error);
    m_handler.onSaveError(4, QString(), QString());
    m_handler.onSaveError(3, QStringLiteral("/tmp/run.csv"), QStringLiteral("Disk full"));
    // 100 characters are over the limit of 80, which brings in the translated form of the length
    // note.
    error.line = QStringLiteral("z").repeated(100);
    m_handler.onLoadError(error);
    m_handler.onSaveError(2, QStringLiteral("/tmp/run.csv"), QStringLiteral("Brak dostępu"));
    QCoreApplication::removeTranslator(&polish);

    // The requests are read by position, in the order of the calls above.
    QCOMPARE(m_boxes.requests.size(), 5);
    QCOMPARE(m_boxes.requests.at(0).text,
             QStringLiteral("Wystąpił błąd podczas przetwarzania pliku danych (wiersz 3):"
                            "<br><tt>x</tt><br>"));
    QVERIFY(m_boxes.requests.at(1).text.startsWith(
        QStringLiteral("Przy obecnych ustawieniach separatorów CSV")));
    QCOMPARE(m_boxes.requests.at(2).text,
             QStringLiteral("Nie można zapisać pliku:<br>/tmp/run.csv<br><br>Disk full"));
    QCOMPARE(m_boxes.requests.at(3).text,
             QStringLiteral("Wystąpił błąd podczas przetwarzania pliku danych (wiersz 3):<br><tt>")
                 + QStringLiteral("z").repeated(80) + QStringLiteral("… (znaków: 100)</tt><br>"));
    QCOMPARE(m_boxes.requests.at(4).text,
             QStringLiteral("Nie można otworzyć pliku!<br>/tmp/run.csv<br><br>Brak dostępu"));
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included here for the
// meta-object code to be compiled.
QTEST_MAIN(TestCsvRwErrorHandler)
#include "tst_csvrwerrorhandler.moc"
