/*
 * Tests the form with the two profile editors on its own, against a controller that only writes
 * down the calls it gets. The form is handed the controller when built and registers itself there;
 * clicks, showing the form and changes of the profile box then come back as entries in one list,
 * so both the calls and their order can be compared. The other tests look at the box's entries,
 * the place of the editors in the layouts and the colour of the buttons.
 */
#include "app/stand/config/CConfigWidget.h"
#include "app/stand/config/IConfigWidgetController.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

struct RecordingController : Ryn::IConfigWidgetController
{
    QStringList calls;
    Ryn::IConfigWidget* form = nullptr;
    void retranslate() override { calls << "retranslate"; }
    // The pointer is kept as well as the call, so that a test can check which object registered.
    void setConfigWidget(Ryn::IConfigWidget* widget) override
    {
        form = widget;
        calls << "setConfigWidget";
    }
    void refreshDeviceProfiles() override { calls << "refresh"; }
    void uploadProfile() override { calls << "upload"; }
    void importProfileToWorkspace() override { calls << "import"; }
    // The index goes into the entry, so that a cleared box, reported as -1, can be told from a
    // chosen profile.
    void downloadProfile(int profile) override { calls << QStringLiteral("download(%1)").arg(profile); }
};

QStringList entries(const QComboBox* box)
{
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result << box->itemText(i);
    return result;
}

} // namespace

class TestCConfigWidget : public QObject
{
    Q_OBJECT

private slots:
    void formReportsToItsController();
    void profileNames_data();
    void profileNames();
    void editorsGoBelowTheTitles();
    void transferButtonsAreDrawnGreen();
};

void TestCConfigWidget::formReportsToItsController()
{
    RecordingController controller;
    CConfigWidget form(controller);
    // Nothing but the constructor has run yet, so the registration must come from there.
    QCOMPARE(controller.form, static_cast<Ryn::IConfigWidget*>(&form));
    QVERIFY(!form.profileBox()->isEnabled());
    QCOMPARE(form.toDevButton()->text(), QStringLiteral("Upload and Save >"));
    QCOMPARE(form.toDevButton()->toolTip(), QStringLiteral("Export profile from workspace to device"));
    QCOMPARE(form.toWorkspaceButton()->text(), QStringLiteral("< Download and Edit"));
    QCOMPARE(form.findChild<QLabel*>("label_4")->text(), QStringLiteral("Test Stand Profiles:"));
    QCOMPARE(form.appLabelText(), QStringLiteral("Peak > "));
    QVERIFY(!form.toDevButton()->styleSheet().isEmpty());

    // Drops the entries made during construction; the list compared below starts with the first
    // click.
    controller.calls.clear();
    form.toDevButton()->click();
    form.toWorkspaceButton()->click();
    form.show();
    form.setProfileNames({"A", "B"});
    form.profileBox()->setCurrentIndex(1);
    form.clearProfileBox();
    // "refresh" comes from show(), "download(1)" from picking the second entry and "download(-1)"
    // from clearing the box. There is no "download(0)": filling the empty box selects its first
    // entry without asking for that profile.
    QCOMPARE(controller.calls,
             (QStringList{"upload", "import", "refresh", "download(1)", "download(-1)"}));
    QCOMPARE(form.selectedProfile(), -1);
}

void TestCConfigWidget::profileNames_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("into an empty box")
        << QStringList{} << QStringList{"Ramp", "Hold", "Pulse"}
        << QStringList{"Profile 1: Ramp", "Profile 2: Hold", "Profile 3: Pulse"};
    // Covers the case where no entry has to be added or removed and the old texts must still give
    // way to the new ones.
    QTest::newRow("the same count: texts rewritten")
        << QStringList{"Ramp", "Hold"} << QStringList{"Fast", "Slow"}
        << QStringList{"Profile 1: Fast", "Profile 2: Slow"};
    // Another program's longer list must not leave its entries behind.
    QTest::newRow("fewer names than entries")
        << QStringList{"a", "b", "c", "d"} << QStringList{"x", "y"}
        << QStringList{"Profile 1: x", "Profile 2: y"};
    QTest::newRow("no names") << QStringList{"a"} << QStringList{} << QStringList{};
}

void TestCConfigWidget::profileNames()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    RecordingController controller;
    CConfigWidget form(controller);
    // The first call only sets up the old state. With a, b, c, d followed by x, y the box must end
    // with two entries, numbered from 1.
    form.setProfileNames(before);
    form.setProfileNames(names);
    QCOMPARE(entries(form.profileBox()), expected);
}

void TestCConfigWidget::editorsGoBelowTheTitles()
{
    RecordingController controller;
    CConfigWidget form(controller);
    QWidget workspace;
    QWidget device;
    form.setWorkspaceWidget(&workspace);
    form.setDeviceWidget(&device);
    auto* workspaceLayout = form.findChild<QVBoxLayout*>("workspaceProfileLayout");
    auto* deviceLayout = form.findChild<QVBoxLayout*>("deviceProfileLayout");
    // Each in a scroll area below its titles, which takes the height left.
    const auto scrollAreaOf = [](QVBoxLayout* layout) {
        // The cast gives null when the item is some other widget, which the check on both areas
        // below catches before they are used.
        return qobject_cast<QScrollArea*>(layout->itemAt(CConfigWidget::kEditorIndex)->widget());
    };
    QScrollArea* workspaceArea = scrollAreaOf(workspaceLayout);
    QScrollArea* deviceArea = scrollAreaOf(deviceLayout);
    QVERIFY(workspaceArea && deviceArea);
    QVERIFY(workspaceArea->widget()->isAncestorOf(&workspace));
    QVERIFY(deviceArea->widget()->isAncestorOf(&device));
    // A stretch of 1 at the editor's index is what gives the area the spare height.
    QCOMPARE(workspaceLayout->stretch(CConfigWidget::kEditorIndex), 1);
    QCOMPARE(deviceLayout->stretch(CConfigWidget::kEditorIndex), 1);
    // Null takes the present editor out: afterwards neither layout may know its widget any more.
    form.setWorkspaceWidget(nullptr);
    form.setDeviceWidget(nullptr);
    QCOMPARE(workspaceArea->widget()->layout()->indexOf(&workspace), -1);
    QCOMPARE(deviceArea->widget()->layout()->indexOf(&device), -1);
    // Detached because a Qt parent deletes its children, and these two live on the stack.
    workspace.setParent(nullptr);
    device.setParent(nullptr);
}

void TestCConfigWidget::transferButtonsAreDrawnGreen()
{
    RecordingController controller;
    CConfigWidget form(controller);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The shared green button's background, read inside its left padding.
    const QColor green(QStringLiteral("#2f8a4f"));
    for (QToolButton* button : {form.toDevButton(), form.toWorkspaceButton()}) {
        const QImage image = button->grab().toImage();
        // The colours must be equal to the last bit, so the point has to be plain background: half
        // the height keeps it off the upper and lower edges.
        QCOMPARE(image.pixelColor(4, image.height() / 2), green);
    }
}

QTEST_MAIN(TestCConfigWidget)
#include "tst_cconfigwidget.moc"
