/*
 * Checks a dialog that turns reason codes for an unreachable module into groups of current,
 * allowed and new values, and returns a changed DevNetworkInterface. All tests but form() go
 * through Bench, which shows the reasons and finds the dialog's parts by object name. Entries are
 * reached by id: a group's key holds the current value, key + 1 the allowed values and key + 2 the
 * new one. The free-address search runs against a held prober, so the test decides whether and
 * when an answer arrives.
 */
#include "common/data/settings/KivoAbstractItem.h"
#include "common/data/settings/NKivoModelView.h"
#include "common/modules/IAddressProber.h"
#include "common/modules/dialogs/DialogWhyUnreachable.h"

#include <QDir>
#include <QHostAddress>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTranslator>
#include <QtTest>

using Common::DialogWhyUnreachable;
using Common::Communication::IAddressProber;
using Common::KivoModel::NKivoModelView;

namespace {

// Holds each probe until the test answers it.
class HeldProber : public IAddressProber
{
public:
    void probe(quint32 ip, Done done) override
    {
        // Keeps each address in the order asked, while pending holds only the latest callback.
        probed.append(ip);
        pending = std::move(done);
    }
    void answer(Verdict verdict)
    {
        // The callback is taken out and pending cleared before the call, because the callback may
        // start another probe at once; clearing afterwards would lose the new one. With nothing
        // pending, the call does nothing.
        Done done = std::move(pending);
        pending = nullptr;
        if (done)
            done(verdict);
    }

    QList<quint32> probed;
    Done pending;
};

// A static module at 10.0.0.7/8 found through the PC interface 192.168.1.37/24,
// in client mode towards 10.0.0.1 over UDP.
DevNetworkInterface unreachableModule()
{
    DevNetworkInterface iface;
    iface.setUdpPort(65535);
    iface.setDeviceIp(QHostAddress(QStringLiteral("10.0.0.7")));
    iface.setNetmask(QHostAddress(QStringLiteral("255.0.0.0")));
    iface.setGateway(QHostAddress(QStringLiteral("10.0.0.1")));
    iface.setRemoteIp(QHostAddress(QStringLiteral("10.0.0.1")));
    iface.setHostIp(QHostAddress(QStringLiteral("192.168.1.37")));
    iface.setHostNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
    iface.setRoutingMode(1);
    // Protocol 1 is shown as "UDP"; 0 is what the new interface carries when the allowed value is
    // "TCP".
    iface.setTransportProtocol(1);
    iface.setPort(1001);
    return iface;
}

// A dialog with its reasons already shown and shortcuts to its entries. The view and the button
// belong to the dialog, so both pointers are good for as long as the Bench lives.
struct Bench
{
    explicit Bench(const QList<int>& reasons, DevNetworkInterface iface = unreachableModule())
    {
        dialog.showReasons(reasons, iface);
        // Looked up by type and object name, so renaming either widget in the dialog needs the
        // same change here.
        view = dialog.findChild<NKivoModelView*>(QStringLiteral("parameters"));
        apply = dialog.findChild<QPushButton*>(QStringLiteral("pbApply"));
    }

    // The id must belong to a group that the reasons brought up, since the item is used unchecked.
    QString text(int id) const { return view->item(id)->value().toString(); }
    void set(int id, const QVariant& value) { view->item(id)->setValue(value); }
    // Reads the first column from top to bottom, so a comparison covers the order of the rows as
    // well as their names.
    QStringList rowNames() const
    {
        QStringList names;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            names.append(view->model()->item(row, 0)->text());
        return names;
    }

    // Has to stay declared before the dialog: members are built in this order and destroyed in
    // reverse, so the prober is there when the dialog is constructed and outlives it.
    HeldProber prober;
    DialogWhyUnreachable dialog{prober};
    NKivoModelView* view = nullptr;
    QPushButton* apply = nullptr;
};

} // namespace

class TestDialogWhyUnreachable : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void rowsFollowTheReasons_data();
    void rowsFollowTheReasons();
    void rowContents();
    void freeAddressFillsOnlyAnUntouchedEntry_data();
    void freeAddressFillsOnlyAnUntouchedEntry();
    void applyNeedsAnAddressInEveryEntry_data();
    void applyNeedsAnAddressInEveryEntry();
    void newInterfaceTakesTheNewValues();
    void polishTexts();
    void screenshot();
};

void TestDialogWhyUnreachable::form()
{
    // Built without Bench, because the texts checked here are those the dialog has before any
    // reasons are shown.
    HeldProber prober;
    DialogWhyUnreachable dialog(prober);
    QCOMPARE(dialog.objectName(), QStringLiteral("DialogWhyUnreachable"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    // Equal minimum and maximum fix the size, which the screenshot test counts on as well.
    QCOMPARE(dialog.minimumSize(), QSize(350, 350));
    QCOMPARE(dialog.maximumSize(), QSize(350, 350));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label"))->text(),
             QStringLiteral("Following settings has to be changed in order for device to be reachable"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("pbCancel"))->text(),
             QStringLiteral("Cancel"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("pbApply"))->text(),
             QStringLiteral("Apply and connect"));

    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.findChild<QPushButton*>(QStringLiteral("pbCancel"))->click();
    QCOMPARE(rejected.size(), 1);
}

// The keys name groups: 40 Static/Dynamic, 50 Netmask, 10 IP Address, 20 Remote IP, 30 Protocol.
// They are listed from top to bottom as shown, which is not numeric order.
void TestDialogWhyUnreachable::rowsFollowTheReasons_data()
{
    QTest::addColumn<QList<int>>("reasons");
    QTest::addColumn<bool>("equalNetmasks");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("dhcpText");

    // Reason 6 would add group 30, as it does in [2, 6], but nothing after a 0 is looked at.
    QTest::newRow("[0, 6] stops at 0") << QList<int>{0, 6} << false << QList<int>{40, 10} << true;
    QTest::newRow("[1]") << QList<int>{1} << false << QList<int>{40, 10} << true;
    QTest::newRow("[2, 6]") << QList<int>{2, 6} << false << QList<int>{10, 30} << false;
    QTest::newRow("[3]") << QList<int>{3} << false << QList<int>{40, 50, 10} << true;
    QTest::newRow("[4], other netmask") << QList<int>{4} << false << QList<int>{50, 10} << false;
    QTest::newRow("[4], same netmask") << QList<int>{4} << true << QList<int>{10} << false;
    QTest::newRow("[5]") << QList<int>{5} << false << QList<int>{20} << false;
    // The groups of both reasons follow one another, and the DHCP text called for by 3 stays
    // although 5 alone would not show it.
    QTest::newRow("[3, 5]") << QList<int>{3, 5} << false << QList<int>{40, 50, 10, 20} << true;
    QTest::newRow("codes above 6 are passed over") << QList<int>{7, 5} << false << QList<int>{20}
                                                   << false;
}

void TestDialogWhyUnreachable::rowsFollowTheReasons()
{
    QFETCH(QList<int>, reasons);
    QFETCH(bool, equalNetmasks);
    QFETCH(QList<int>, keys);
    QFETCH(bool, dhcpText);

    DevNetworkInterface iface = unreachableModule();
    if (equalNetmasks)
        iface.setNetmask(iface.hostNetmask());
    Bench b(reasons, iface);
    QCOMPARE(b.dialog.rowKeys(), keys);
    // Each group takes four rows: its name, the current value, the allowed values and the new
    // value. Reason 3, with three groups, makes 12.
    QCOMPARE(b.view->model()->rowCount(), keys.size() * 4);
    const QString label = b.dialog.findChild<QLabel*>(QStringLiteral("label"))->text();
    QCOMPARE(label.startsWith(QStringLiteral("It looks like device IP address")), dhcpText);
    if (dhcpText)
        QVERIFY(label.contains(QStringLiteral("\n\r\n\rYou can either\n\r  Click CANCEL")));
    // The free-address search starts from the PC's subnet in every case.
    QCOMPARE(b.prober.probed, QList<quint32>{QHostAddress(QStringLiteral("192.168.1.2")).toIPv4Address()});
}

void TestDialogWhyUnreachable::rowContents()
{
    // Together these reasons bring up all five groups: 3 gives 40, 50 and 10, 5 gives 20, and 6
    // gives 30.
    Bench b({3, 5, 6});
    QCOMPARE(b.rowNames(),
             (QStringList{"Static/Dynamic", "Current value", "Allowed values", "New value",
                          "Netmask", "Current value", "Allowed values", "New value",
                          "IP Address", "Current value", "Allowed values", "New value",
                          "Remote IP", "Current value", "Allowed values", "New value",
                          "Protocol", "Current value", "Allowed values", "New value"}));
    // One line per group: current, allowed, new. The new value of a choice is its index, so "0"
    // stands for Static and for TCP. Netmask and remote IP are proposed from the PC interface,
    // while the new address stays empty as long as the probe is unanswered. The allowed range is
    // the PC's /24 subnet without its first and last address.
    const QStringList expected{"Static", "Static/Dynamic", "0",
                               "255.0.0.0", "255.255.255.0", "255.255.255.0",
                               "10.0.0.7", "192.168.1.1 - 192.168.1.254", "",
                               "10.0.0.1", "192.168.1.37", "192.168.1.37",
                               "UDP", "TCP", "0"};
    QStringList shown;
    for (int key : {40, 50, 10, 20, 30})
        for (int id : {key, key + 1, key + 2})
            shown.append(b.text(id));
    QCOMPARE(shown, expected);
    // The current and allowed values are for reading only; the new value is the one to edit.
    QVERIFY(!b.view->item(10)->isEnabled());
    QVERIFY(!b.view->item(11)->isEnabled());
    QVERIFY(b.view->item(12)->isEditable());
}

void TestDialogWhyUnreachable::freeAddressFillsOnlyAnUntouchedEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("shown");

    QTest::newRow("empty entry") << QString() << false << "192.168.1.2";
    QTest::newRow("typed address stays") << "192.168.1.99" << false << "192.168.1.99";
    // An open editor counts as touched even while the entry is still empty, so the found address
    // does not replace what the user is about to type.
    QTest::newRow("entry being edited") << QString() << true << "";
}

void TestDialogWhyUnreachable::freeAddressFillsOnlyAnUntouchedEntry()
{
    QFETCH(QString, typed);
    QFETCH(bool, editing);
    QFETCH(QString, shown);

    Bench b({2});
    b.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.dialog));
    if (!typed.isEmpty())
        b.set(12, typed);
    if (editing) {
        b.view->edit(b.view->model()->indexFromItem(b.view->item(12)));
        // Without an open editor this row would be the same case as the plain empty entry.
        QVERIFY(b.view->isEditing());
    }
    b.prober.answer(IAddressProber::Verdict::Free);
    QCOMPARE(b.text(12), shown);
}

void TestDialogWhyUnreachable::applyNeedsAnAddressInEveryEntry_data()
{
    QTest::addColumn<QList<int>>("reasons");
    QTest::addColumn<int>("dhcpIndex");  // -1: row absent
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("static, empty address") << QList<int>{0} << 0 << "" << "" << false;
    QTest::newRow("static, address") << QList<int>{0} << 0 << "192.168.1.50" << "" << true;
    // Index 1 is Dynamic: the module then gets its address by DHCP, so an empty entry does not
    // hold back the button.
    QTest::newRow("dynamic needs no address") << QList<int>{0} << 1 << "" << "" << true;
    QTest::newRow("malformed address") << QList<int>{2} << -1 << "192.168.1" << "" << false;
    QTest::newRow("netmask with a hole") << QList<int>{3} << 0 << "192.168.1.50" << "255.0.255.0"
                                         << false;
    QTest::newRow("contiguous netmask") << QList<int>{3} << 0 << "192.168.1.50" << "255.255.0.0"
                                        << true;
}

void TestDialogWhyUnreachable::applyNeedsAnAddressInEveryEntry()
{
    QFETCH(QList<int>, reasons);
    QFETCH(int, dhcpIndex);
    QFETCH(QString, ip);
    QFETCH(QString, netmask);
    QFETCH(bool, enabled);

    Bench b(reasons);
    // Every row starts with an empty new address, since the probe is unanswered, and so with the
    // button disabled.
    QVERIFY(!b.apply->isEnabled());
    // Reason 2 brings up no Static/Dynamic group, so id 42 is left alone in that row.
    if (dhcpIndex >= 0)
        b.set(42, dhcpIndex);
    b.set(12, ip);
    // An empty netmask column leaves the entry as the dialog filled it, whereas the address above
    // is set even when empty.
    if (!netmask.isEmpty())
        b.set(52, netmask);
    QCOMPARE(b.apply->isEnabled(), enabled);
}

void TestDialogWhyUnreachable::newInterfaceTakesTheNewValues()
{
    Bench b({3, 5, 6});
    // Index 1 is Dynamic, which comes back as dhcp() being true.
    b.set(42, 1);
    b.set(52, QStringLiteral("255.255.255.0"));
    b.set(12, QStringLiteral("192.168.1.50"));
    b.set(22, QStringLiteral("192.168.1.37"));
    QVERIFY(b.apply->isEnabled());
    QSignalSpy accepted(&b.dialog, &QDialog::accepted);
    b.apply->click();
    QCOMPARE(accepted.size(), 1);

    const DevNetworkInterface iface = b.dialog.newInterface();
    QVERIFY(iface.dhcp());
    QCOMPARE(iface.netmask(), QHostAddress(QStringLiteral("255.255.255.0")));
    // The typed address is taken over even though Dynamic is chosen.
    QCOMPARE(iface.deviceIp(), QHostAddress(QStringLiteral("192.168.1.50")));
    QCOMPARE(iface.remoteIp(), QHostAddress(QStringLiteral("192.168.1.37")));
    // The protocol entry was never touched: its proposed 0 replaces the module's 1.
    QCOMPARE(iface.transportProtocol(), 0);
    // Fields without a row keep the module's values.
    QCOMPARE(iface.gateway(), QHostAddress(QStringLiteral("10.0.0.1")));
    QCOMPARE(iface.port(), 1001);
    QCOMPARE(iface.routingMode(), 1);
}

void TestDialogWhyUnreachable::polishTexts()
{
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral(":/i18n/commonlib_polish.qm")));
    // Needed only while the dialog is built, as that is when its texts are taken. It is removed
    // before the first check on them, because a failing check returns at once and would leave
    // Polish texts to the tests that follow.
    QCoreApplication::installTranslator(&polish);
    Bench b({0});
    QCoreApplication::removeTranslator(&polish);
    QCOMPARE(b.apply->text(), QStringLiteral("Zastosuj i połącz"));
    QVERIFY(b.dialog.findChild<QLabel*>(QStringLiteral("label"))
                ->text()
                .startsWith(QStringLiteral("Wygląda na to, że adres IP urządzenia")));
    // The first group of four and the name of the next one; reason 0 shows Static/Dynamic and then
    // the address.
    QCOMPARE(b.rowNames().mid(0, 5),
             (QStringList{"Statyczny/Dynamiczny", "Bieżąca wartość", "Dozwolone wartości",
                          "Nowa wartość", "Adres IP"}));
}

void TestDialogWhyUnreachable::screenshot()
{
    Bench b({3, 5});
    b.prober.answer(IAddressProber::Verdict::Free);
    b.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.dialog));
    const QPixmap picture = b.dialog.grab();
    // A grabbed pixmap is measured in device pixels, so this equals the fixed dialog size at a
    // device pixel ratio of 1.
    QCOMPARE(picture.size(), QSize(350, 350));
    // The picture is saved only when this variable names a folder; otherwise the test ends with
    // the size check.
    const QString folder = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(picture.save(QDir(folder).filePath(QStringLiteral("dialogwhyunreachable.png"))));
}

QTEST_MAIN(TestDialogWhyUnreachable)
#include "tst_dialogwhyunreachable.moc"
