/*
 * Drives the notice shown when no device is found, and the tutorial behind its Help button,
 * through the real widgets. exec() blocks until the notice closes, so a test that runs it first
 * hands whenModal a callback, which then acts from inside the dialog's own event loop; for Help a
 * further callback is nested in the first. The other tests never run a dialog: they build one and
 * read its texts, position and pages directly.
 */
#include "common/search/dialogs/NoDeviceDialog.h"
#include "tests/support/ModalDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using Common::NoDeviceDialog;
using Common::TutorialDialog;

namespace {

// The captions of a page, top to bottom and left to right; pictures by
// their resource names, each checked to load.
QStringList pictureNames(QWidget* page)
{
    QStringList names;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        // A picture label carries its resource path as object name, so labels named otherwise are
        // passed over.
        if (label->objectName().startsWith(QLatin1String(":/"))) {
            // One picture that fails to load replaces the whole list, so a comparison of names
            // fails, and so does a check of size: 1 entry instead of the 7 or 3 expected below.
            if (label->pixmap(Qt::ReturnByValue).isNull())
                return {QStringLiteral("not loaded: ") + label->objectName()};
            names << label->objectName();
        }
    }
    return names;
}

} // namespace

class TestNoDeviceDialog : public QObject
{
    Q_OBJECT

private slots:
    void noticeIsCentredOverItsParent()
    {
        QWidget parent;
        parent.setGeometry(100, 120, 800, 600);
        NoDeviceDialog notice(&parent);
        QCOMPARE(notice.objectName(), QStringLiteral("NoDeviceDialog"));
        QCOMPARE(notice.windowTitle(), QStringLiteral("Search Engine"));
        QVERIFY(!(notice.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(notice.findChild<QLabel*>("label")->text(), QStringLiteral("No device found"));
        QCOMPARE(notice.helpButton()->text(), QStringLiteral("Help"));
        QCOMPARE(notice.okButton()->text(), QStringLiteral("OK"));
        // The notice has not been shown yet, so its expected size is taken from sizeHint() and not
        // from its current geometry.
        const QRect placed(notice.pos(), notice.sizeHint());
        // QRect::center() rounds to whole pixels: the parent spans x 100 to 899, which gives 499.
        // Rounding in the notice's own rectangle may move the result by one more, hence the
        // tolerance.
        QVERIFY(qAbs(placed.center().x() - parent.geometry().center().x()) <= 1);
        QVERIFY(qAbs(placed.center().y() - parent.geometry().center().y()) <= 1);
    }

    // Help may be pressed again and shows the same tutorial, on the page
    // last chosen; OK closes the notice.
    void helpShowsOneTutorialThatKeepsItsPage()
    {
        NoDeviceDialog notice;
        TutorialDialog* shown = nullptr;
        whenModal([&](QWidget* modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("NoDeviceDialog"));
            // Must be set up before the click on Help, because click() returns only after the
            // tutorial has been closed again.
            whenModal([&](QWidget* tutorial) {
                shown = qobject_cast<TutorialDialog*>(tutorial);
                QVERIFY(shown);
                QCOMPARE(shown->pages()->currentIndex(), 0);
                shown->interfaceBox()->setCurrentIndex(TutorialDialog::EthernetPage);
                QTest::mouseClick(shown->findChild<QPushButton*>("okButton"), Qt::LeftButton);
            });
            notice.helpButton()->click();
            QVERIFY(shown && !shown->isVisible());
            whenModal([&](QWidget* again) {
                // The same pointer means that the dialog was kept between the two clicks, which is
                // why the Ethernet page chosen the first time is still current.
                QCOMPARE(again, shown);
                QCOMPARE(shown->pages()->currentWidget()->objectName(), QStringLiteral("ethpage"));
                shown->accept();
            });
            notice.helpButton()->click();
            notice.okButton()->click();
        });
        QCOMPARE(notice.exec(), int(QDialog::Accepted));
        QCOMPARE(shown, &notice.tutorial());
        QVERIFY(!shown->isVisible());
    }

    // Return on the notice as it opens closes it; the tutorial is for Help.
    void returnClosesTheNotice()
    {
        NoDeviceDialog notice;
        QWidget* leftOpen = nullptr;
        whenModal([&](QWidget* modal) {
            QCOMPARE(modal, &notice);
            QWidget* focused = modal->focusWidget();
            // A dialog the key opened instead is closed, and the notice with it.
            QTimer::singleShot(0, &notice, [&] {
                // Had Return pressed Help, keyClick below would be stuck in the tutorial's event
                // loop. This timer was queued before the key, so it still fires there and can end
                // both dialogs.
                auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (open && open != &notice) {
                    leftOpen = open;
                    open->reject();
                    // -1 is neither Accepted nor Rejected, so the check of exec()'s result fails
                    // as well.
                    notice.done(-1);
                }
            });
            // A simulated key goes straight to the widget it is given, so it is sent to the one
            // holding the focus, or to the dialog itself when there is none.
            QTest::keyClick(focused ? focused : modal, Qt::Key_Return);
        });
        QCOMPARE(notice.exec(), int(QDialog::Accepted));
        QCOMPARE(leftOpen, nullptr);
    }

    void tutorialPagesFollowTheChooser()
    {
        TutorialDialog tutorial;
        QCOMPARE(tutorial.size(), QSize(1002, 853));
        QCOMPARE(tutorial.windowTitle(), QStringLiteral("Tutorial"));
        QCOMPARE(tutorial.pages()->styleSheet(), QStringLiteral("background: white;"));
        QComboBox* box = tutorial.interfaceBox();
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(2), QStringLiteral("Ethernet"));

        box->setCurrentIndex(TutorialDialog::EthernetPage);
        QWidget* eth = tutorial.pages()->currentWidget();
        QCOMPARE(eth->objectName(), QStringLiteral("ethpage"));
        // The list keeps order and duplicates: rj45_img1.jpg is expected twice, at the second and
        // the fourth place.
        QCOMPARE(pictureNames(eth),
                 QStringList({":/Zdjecia/interfejs_ethernet.jpg", ":/Zdjecia/rj45_img1.jpg",
                              ":/Zdjecia/switch.jpg", ":/Zdjecia/rj45_img1.jpg",
                              ":/Zdjecia/porty_ethernet.jpg"}));

        box->setCurrentIndex(TutorialDialog::Rs232Page);
        QWidget* rs232 = tutorial.pages()->currentWidget();
        QCOMPARE(rs232->objectName(), QStringLiteral("rs232page"));
        const QStringList rs232Pictures = pictureNames(rs232);
        QCOMPARE(rs232Pictures.size(), 7);
        QCOMPARE(rs232Pictures.mid(0, 4),
                 QStringList({":/Zdjecia/interfejs.jpg", ":/Zdjecia/rs232cable.jpg",
                              ":/Zdjecia/konwerter_rs232_usb.jpg", ":/Zdjecia/port_rs.jpg"}));

        box->setCurrentIndex(TutorialDialog::UsbPage);
        QCOMPARE(pictureNames(tutorial.pages()->currentWidget()).size(), 3);
    }
};

QTEST_MAIN(TestNoDeviceDialog)
#include "tst_nodevicedialog.moc"
