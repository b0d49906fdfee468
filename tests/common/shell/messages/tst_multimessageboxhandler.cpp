/*
 * Shows real message boxes through Common::MultiMessageBoxHandler and checks their answers,
 * content, button labels, position and parent. Where a box really opens, a timer set up beforehand
 * finds it from inside its modal loop, reads it and clicks it, which lets the blocking call
 * return. Where opening is not needed, setBoxRunner puts a function in place of that loop, which
 * inspects the box and returns a button code.
 */
#include "common/shell/messages/MessageBoxBuilders.h"
#include "common/shell/messages/MessageBoxRequest.h"
#include "common/shell/messages/MultiMessageBoxHandler.h"

#include <QAbstractButton>
#include <QDialog>
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// Answers the next modal message box from the event loop, as a user would.
void answerNextBox(const std::function<void(QMessageBox*)>& answer)
{
    // Allocated on the heap because it must outlive this function, which returns before the box
    // opens.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The active modal widget can be something other than a message box, such as the open
        // QDialog in the last test. The cast then gives null and the timer polls again 5 ms later.
        if (box == nullptr || !box->isVisible())
            return;
        // Stopped before answering, so that it cannot fire again if the answer runs an event loop.
        // It is deleted later because this code runs inside its own timeout signal.
        timer->stop();
        timer->deleteLater();
        answer(box);
    });
    timer->start();
}

} // namespace

using Answer = std::function<void(QMessageBox*)>;
// Lets QtTest store the callable in a data column.
Q_DECLARE_METATYPE(Answer)

class TestMultiMessageBoxHandler : public QObject
{
    Q_OBJECT

private slots:
    void questionAnswers_data();
    void questionAnswers();
    void showsRequestWithTitleAndOkButton();
    void questionButtonsFollowProgramLanguage();
    void placement();
    void shownBoxIsCentredOnTheWindow_data();
    void shownBoxIsCentredOnTheWindow();
    void boxOverAnOpenDialogBelongsToTheDialog_data();
    void boxOverAnOpenDialogBelongsToTheDialog();
};

void TestMultiMessageBoxHandler::questionAnswers_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("expected");

    QTest::newRow("Yes") << Answer([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); })
                         << true;
    QTest::newRow("No") << Answer([](QMessageBox* box) { box->button(QMessageBox::No)->click(); })
                        << false;
    // Escape and closing the window press no button, yet both have to count as No.
    QTest::newRow("Escape") << Answer([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); })
                            << false;
    QTest::newRow("window closed") << Answer([](QMessageBox* box) { box->close(); }) << false;
}

void TestMultiMessageBoxHandler::questionAnswers()
{
    QFETCH(Answer, answer);
    QFETCH(bool, expected);

    Common::MultiMessageBoxHandler handler;
    // Has to come first: the question below blocks until the box is answered.
    answerNextBox(answer);
    QCOMPARE(Common::askQuestionBox(handler, QStringLiteral("Proceed?")), expected);
}

void TestMultiMessageBoxHandler::showsRequestWithTitleAndOkButton()
{
    Common::MultiMessageBoxHandler handler;
    handler.setTitle(QStringLiteral("Varnek Morvane"));
    QString title, text;
    int icon = -1;
    int format = -1;
    QList<QAbstractButton*> buttons;
    // Capturing locals by reference works because show() returns only after the box is closed,
    // while they still exist.
    answerNextBox([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        format = box->textFormat();
        buttons = box->buttons();
        QVERIFY(box->isModal());
        box->button(QMessageBox::Ok)->click();
    });
    QVERIFY(handler.show({QStringLiteral("Line<br>two"), QMessageBox::Critical, Qt::RichText}));
    QCOMPARE(title, QStringLiteral("Varnek Morvane"));
    QCOMPARE(text, QStringLiteral("Line<br>two"));
    QCOMPARE(icon, int(QMessageBox::Critical));
    QCOMPARE(format, int(Qt::RichText));
    QCOMPARE(buttons.size(), 1);
}

void TestMultiMessageBoxHandler::questionButtonsFollowProgramLanguage()
{
    Common::MultiMessageBoxHandler handler;
    QStringList labels;
    // Answers Yes without opening a box. The labels of both questions collect in one list, two per
    // question, so the English pair comes before the Polish one.
    handler.setBoxRunner([&](QMessageBox& box) {
        labels << box.button(QMessageBox::Yes)->text() << box.button(QMessageBox::No)->text();
        return int(QMessageBox::Yes);
    });

    QVERIFY(Common::askWarningBox(handler, QStringLiteral("?")));
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral(":/i18n/commonlib_polish.qm")));
    QVERIFY(QCoreApplication::installTranslator(&polish));
    QVERIFY(Common::askWarningBox(handler, QStringLiteral("?")));
    QCoreApplication::removeTranslator(&polish);

    QCOMPARE(labels, QStringList({"Yes", "No", "Tak", "Nie"}));
}

void TestMultiMessageBoxHandler::placement()
{
    Common::MultiMessageBoxHandler handler;
    QPoint position;
    QSize hint;
    QWidget* parent = nullptr;
    handler.setBoxRunner([&](QMessageBox& box) {
        position = box.pos();
        // The size hint is taken from the box itself, as it depends on font and style; the
        // expected position is computed from it below.
        hint = box.sizeHint();
        parent = box.parentWidget();
        return int(QMessageBox::Ok);
    });

    // Before the main window exists: no parent, not moved.
    Common::showInformationBox(handler, QStringLiteral("early"));
    QCOMPARE(parent, nullptr);
    QCOMPARE(position, QPoint(0, 0));

    QWidget mainWindow;
    mainWindow.setGeometry(101, 51, 801, 601);
    handler.setParent(&mainWindow);
    Common::showInformationBox(handler, QStringLiteral("centred on the main window"));
    QCOMPARE(parent, &mainWindow);
    // The window's origin plus half the space left over, in whole pixels. For a hint of 200x100
    // that is x = 101 + 601 / 2 = 401 and y = 51 + 501 / 2 = 301.
    QCOMPARE(position, QPoint(101 + (801 - hint.width()) / 2, 51 + (601 - hint.height()) / 2));
}

void TestMultiMessageBoxHandler::shownBoxIsCentredOnTheWindow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("format");
    QTest::addColumn<QRect>("window");

    const QString longLine = QStringLiteral("-1.79769313e+308 ").repeated(16);
    const QRect inside(60, 40, 700, 500);
    QTest::newRow("short text") << "saved" << int(Qt::PlainText) << inside;
    // Laid out only once shown: far narrower then than its first size hint.
    QTest::newRow("long line") << longLine << int(Qt::PlainText) << inside;
    QTest::newRow("long rich text line") << "<tt>" + longLine + "</tt>" << int(Qt::RichText) << inside;
    // Spans x from -300 to 199, so on a screen that starts at 0,0 its centre lies off the left
    // edge. A box centred there would be cut off and has to be moved fully onto the screen.
    QTest::newRow("window at the screen's edge")
        << longLine << int(Qt::PlainText) << QRect(-300, -200, 500, 400);
}

// As the user sees it: the box, once shown and laid out, lies centred on the
// main window and on the screen.
void TestMultiMessageBoxHandler::shownBoxIsCentredOnTheWindow()
{
    QFETCH(QString, text);
    QFETCH(int, format);
    QFETCH(QRect, window);

    QWidget mainWindow;
    mainWindow.setGeometry(window);
    mainWindow.show();
    // The window must be on screen before its geometry can serve as the reference.
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    Common::MultiMessageBoxHandler handler;
    handler.setParent(&mainWindow);
    QRect shown;
    answerNextBox([&](QMessageBox* box) {
        // Measured while the box is visible, since its layout may change its size on showing.
        shown = box->frameGeometry();
        box->button(QMessageBox::Ok)->click();
    });
    Common::showInformationBox(handler, text, Qt::TextFormat(format));

    const QRect screen = mainWindow.screen()->availableGeometry();
    QVERIFY2(screen.contains(shown), qPrintable(QStringLiteral("box %1,%2 %3x%4")
                                                    .arg(shown.x()).arg(shown.y())
                                                    .arg(shown.width()).arg(shown.height())));
    // Centring is required only if the whole window fits on the screen; otherwise being fully
    // visible takes precedence and the offset is not checked.
    if (screen.contains(window)) {
        const QPoint offCentre = shown.center() - mainWindow.geometry().center();
        // One pixel is allowed because an odd and an even size have no common centre in whole
        // pixels.
        QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
                 qPrintable(QStringLiteral("%1,%2 off the centre: box %3,%4 %5x%6").arg(offCentre.x()).arg(offCentre.y()).arg(shown.x()).arg(shown.y())
                                                    .arg(shown.width()).arg(shown.height())));
    }
}

// A question or refusal of a dialog the user works in ("Are you sure you wish
// to upload...", "Chosen file is invalid!") belongs to that dialog: its
// child, centred over it, with the dialog still shown behind it. A window
// manager keeps a box above its parent; one parented to the main window
// raised that window over a dialog of no parent (the firmware dialog's way),
// which then vanished behind it.
void TestMultiMessageBoxHandler::boxOverAnOpenDialogBelongsToTheDialog_data()
{
    QTest::addColumn<bool>("dialogOfTheWindow");
    QTest::newRow("dialog of the main window") << true;
    QTest::newRow("dialog of no parent") << false;
}

void TestMultiMessageBoxHandler::boxOverAnOpenDialogBelongsToTheDialog()
{
    QFETCH(bool, dialogOfTheWindow);
    QWidget mainWindow;
    mainWindow.setGeometry(40, 30, 900, 680);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    // Declared after mainWindow and so destroyed first, which takes it off its parent's list of
    // children. In the other order the parent would delete an object on the stack.
    QDialog dialog(dialogOfTheWindow ? &mainWindow : nullptr);
    dialog.setGeometry(80, 60, 360, 240);
    // Unlike exec(), open() returns at once, so the test can go on to ask its question with the
    // dialog still open.
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Common::MultiMessageBoxHandler handler;
    handler.setParent(&mainWindow);
    QRect shown;
    QWidget* parent = nullptr;
    bool dialogShown = false;
    answerNextBox([&](QMessageBox* box) {
        shown = box->frameGeometry();
        parent = box->parentWidget();
        // Sampled while the box is open; the check after the answer shows that the dialog also
        // outlasts the box.
        dialogShown = dialog.isVisible();
        box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(Common::askWarningBox(handler, QStringLiteral("Are you sure you wish to upload?")));

    // The window and the dialog have different centres, so a box centred on the main window fails
    // here.
    const QPoint offCentre = shown.center() - dialog.geometry().center();
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("%1,%2 off the dialog's centre")
                            .arg(offCentre.x())
                            .arg(offCentre.y())));
    QCOMPARE(parent, &dialog);
    QVERIFY(dialogShown);
    QVERIFY(dialog.isVisible());
    dialog.close();
}

QTEST_MAIN(TestMultiMessageBoxHandler)
#include "tst_multimessageboxhandler.moc"
