/*
 * Checks the labels that StatusBarHandler puts into a status bar: state word, model, serial
 * number, link and a free text, in that order. Labels exist only after prepare(), but states and
 * texts may be set before it and must appear once it runs. Device fields are filled only while
 * connected, whereas the free text stays through state and language changes. The last test
 * compares painted pixels to show that long device texts are elided and do not widen the window.
 */
#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/communication/records/SerialConnectionInfo.h"
#include "common/shell/statusbar/StatusBarHandler.h"
#include "tests/support/MarkingTranslator.h"

#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QtTest>

using Common::Communication::DeviceConnectionInfo;
using Common::StatusBarHandler;

namespace {

// The model carries markup on purpose: a label that interpreted it would not show the tags as
// text.
DeviceConnectionInfo stand()
{
    DeviceConnectionInfo info;
    info.connection = Common::Communication::ConnectionInfo(
        Common::Communication::SerialConnectionInfo(QStringLiteral("ttyS0"), 9600, QStringLiteral("RS232")));
    info.device.model = QStringLiteral("<i>ST-300</i>");
    info.device.serialNumber = QStringLiteral("S123");
    info.deviceTypeId = 0;
    return info;
}

// Needs a prepared handler, since label() returns null before prepare() and the result is
// dereferenced here. The texts come in label index order, which the expected lists follow.
QStringList texts(const StatusBarHandler& handler)
{
    QStringList result;
    for (int i = 0; i < StatusBarHandler::LabelCount; ++i)
        result << handler.label(i)->text();
    return result;
}

} // namespace

class TestStatusBarHandler : public QObject
{
    Q_OBJECT

private slots:
    void startsDisconnected();
    void statesAndDeviceFields_data();
    void statesAndDeviceFields();
    void earlyStateAndTextShownOncePrepared();
    void freeTextSurvivesStatesAndLanguage();
    void deviceTextsArePlain();
    void longIdentityLeavesTheWidthAlone();
};

void TestStatusBarHandler::startsDisconnected()
{
    QStatusBar bar;
    StatusBarHandler handler;
    QVERIFY(!handler.label(0));
    handler.prepare(&bar);
    QCOMPARE(texts(handler), (QStringList{"DISCONNECTED", "", "", "", ""}));
    QCOMPARE(bar.findChildren<QLabel*>().size(), 5);
    QCOMPARE(handler.label(0)->font().pointSize(), 9);
    // Valid indices run from 0 to 4; one past the end gives null, not a stray label.
    QVERIFY(!handler.label(5));
}

void TestStatusBarHandler::statesAndDeviceFields_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("shown");
    const QString link = stand().connection.toString();
    // Only state 0 shows the device. The other rows pass the same filled record and still expect
    // the three device fields to be empty.
    QTest::newRow("connected") << 0 << QStringList{"CONNECTED", "<i>ST-300</i>", "S123", link, ""};
    QTest::newRow("connecting") << 1 << QStringList{"CONNECTING", "", "", "", ""};
    QTest::newRow("disconnected") << 2 << QStringList{"DISCONNECTED", "", "", "", ""};
    QTest::newRow("listening") << 3 << QStringList{"LISTENNING", "", "", "", ""};
    QTest::newRow("could not connect") << 4 << QStringList{"DISCONNECTED", "", "", "", ""};
    // A state number without a word of its own is shown as DISCONNECTED.
    QTest::newRow("unknown") << 7 << QStringList{"DISCONNECTED", "", "", "", ""};
}

void TestStatusBarHandler::statesAndDeviceFields()
{
    QFETCH(int, state);
    QStatusBar bar;
    StatusBarHandler handler;
    handler.prepare(&bar);
    // Connected first, so the device labels hold text that the second state has to clear. Without
    // this step the rows with empty fields would pass even if nothing were ever cleared.
    handler.onConnectionStateChange(0, stand());
    handler.onConnectionStateChange(state, stand());
    QTEST(texts(handler), "shown");
}

// A state that arrives before the window made the bar is not lost, and does
// not reach for labels that do not exist yet.
void TestStatusBarHandler::earlyStateAndTextShownOncePrepared()
{
    StatusBarHandler handler;
    handler.onConnectionStateChange(0, stand());
    handler.setText(QStringLiteral("Ready"));
    handler.retranslate();
    QStatusBar bar;
    // Both the state and the free text given above have to be remembered by the handler, as
    // nothing repeats them after this call.
    handler.prepare(&bar);
    QCOMPARE(texts(handler), (QStringList{"CONNECTED", "<i>ST-300</i>", "S123", stand().connection.toString(),
                                          "Ready"}));
}

void TestStatusBarHandler::freeTextSurvivesStatesAndLanguage()
{
    QStatusBar bar;
    StatusBarHandler handler;
    handler.prepare(&bar);
    handler.setText(QStringLiteral("Measuring"));
    handler.onConnectionStateChange(0, stand());
    {
        // The marked language applies within this block only. The handler is told to retranslate
        // by hand: the state word must change, while the model and the free text stay as they were
        // given.
        MarkedLanguage polish;
        handler.retranslate();
        QCOMPARE(handler.label(0)->text(), MarkingTranslator::marked("CONNECTED"));
        QCOMPARE(handler.label(1)->text(), QStringLiteral("<i>ST-300</i>"));
        QCOMPARE(handler.label(4)->text(), QStringLiteral("Measuring"));
    }
    handler.onConnectionStateChange(2, stand());
    QCOMPARE(handler.label(4)->text(), QStringLiteral("Measuring"));
}

void TestStatusBarHandler::deviceTextsArePlain()
{
    QStatusBar bar;
    StatusBarHandler handler;
    handler.prepare(&bar);
    for (int i = 0; i < StatusBarHandler::LabelCount; ++i)
        QCOMPARE(handler.label(i)->textFormat(), Qt::PlainText);
}

// A stand's model and serial number as long as a stand reports them: the bar
// asks for no more width than the model alone would take, shows the texts elided
// in a narrow window, and says them whole in the labels' tool tips.
void TestStatusBarHandler::longIdentityLeavesTheWidthAlone()
{
    QWidget window;
    auto* bar = new QStatusBar(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(bar);
    StatusBarHandler handler;
    handler.prepare(bar);
    // A short identity comes first, to give a reference width for the message below and for
    // squeezing the window later.
    handler.onConnectionStateChange(0, stand());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Layouts learn of new texts through posted requests.
    QCoreApplication::sendPostedEvents();
    const int shortWidth = window.minimumSizeHint().width();

    DeviceConnectionInfo longOne = stand();
    longOne.device.model = QStringLiteral("MOTORISED FORCE TEST STAND MWT-5000 WWWWWWWWWW");
    longOne.device.serialNumber = QStringLiteral("SN-2025/0417/00123-WWWW");
    handler.onConnectionStateChange(0, longOne);
    QCoreApplication::sendPostedEvents();
    // Less than the whole model alone would take.
    const int modelWidth = handler.label(StatusBarHandler::ModelLabel)
                               ->fontMetrics()
                               .horizontalAdvance(longOne.device.model);
    // If a label demanded its full text width, the window's minimum would be at least the model's
    // width, so staying below it shows that the text can give way.
    QVERIFY2(window.minimumSizeHint().width() < modelWidth,
             qPrintable(QStringLiteral("%1 px needed, %2 with a short identity")
                            .arg(window.minimumSizeHint().width())
                            .arg(shortWidth)));
    QCOMPARE(handler.label(StatusBarHandler::ModelLabel)->toolTip(), longOne.device.model);
    QCOMPARE(handler.label(StatusBarHandler::SerialLabel)->toolTip(), longOne.device.serialNumber);
    QCOMPARE(handler.label(StatusBarHandler::LinkLabel)->toolTip(), longOne.connection.toString());

    // Squeezed, the model shows its start and an ellipsis.
    window.resize(shortWidth, window.sizeHint().height());
    QCoreApplication::sendPostedEvents();
    QLabel& model = *handler.label(StatusBarHandler::ModelLabel);
    // Makes sure the label really is too narrow for the model; otherwise there would be nothing to
    // elide and the image comparisons would prove nothing.
    QVERIFY(model.width() < model.fontMetrics().horizontalAdvance(longOne.device.model));
    // The images are brought to one pixel format so that the comparisons depend on the painted
    // content alone.
    const QImage shown = model.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // An ordinary label with the same font, alignment and size, which cuts an overlong text at its
    // edge. The model label must look different from it.
    QLabel whole(longOne.device.model);
    whole.setFont(model.font());
    whole.setAlignment(model.alignment());
    whole.resize(model.size());
    QVERIFY2(shown != whole.grab().toImage().convertToFormat(QImage::Format_RGB32),
             "the model is cut, not elided");
    // The expected picture: the text elided to the width inside the label's margins, painted by an
    // ordinary label of equal size. It must match the model label pixel for pixel.
    QLabel elided(model.fontMetrics().elidedText(longOne.device.model, Qt::ElideRight,
                                                 model.contentsRect().width()));
    elided.setFont(model.font());
    elided.setAlignment(model.alignment());
    elided.resize(model.size());
    QCOMPARE(shown, elided.grab().toImage().convertToFormat(QImage::Format_RGB32));

    // Leaving the connected state must clear the tool tip as well as the text, or the old model
    // would still appear on hovering.
    handler.onConnectionStateChange(2, longOne);
    QCOMPARE(handler.label(StatusBarHandler::ModelLabel)->toolTip(), QString());
}

QTEST_MAIN(TestStatusBarHandler)
#include "tst_statusbarhandler.moc"
