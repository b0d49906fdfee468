/*
 * Tests the plain table model, which shows every record it owns, together with the empty data
 * model. The tests cover header texts and their two roles, cells missing from short records, and
 * which row ranges are signalled. Records with a destruction counter show who must delete them
 * after an insert, a refused insert, a clear or a move between models. Each test builds its own
 * models, so no state passes between them.
 */
#include "common/data/tables/CustomTableModel.h"
#include "common/data/tables/EmptyDataModel.h"

#include "TestRecord.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Common::CustomTableModel;

class TestCustomTableModel : public QObject
{
    Q_OBJECT

private slots:
    void headersUntilTabSetsTitles();
    void setHeaderData_data();
    void setHeaderData();
    void cellsOfShortRecords();
    void insertRecordOwnership_data();
    void insertRecordOwnership();
    void clearKeepsHeaders();
    void replaceRecordsMovesEveryRowAtOnce();
    void emptyModelAnnouncesNoInvalidRange();
    void notifyAllChangedCoversEveryCell();
    void emptyDataModel();
};

void TestCustomTableModel::headersUntilTabSetsTitles()
{
    CustomTableModel model(3);
    QCOMPARE(model.headerTexts(), QStringList({"1", "2", "3"}));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("3"));
    // Beyond the columns the horizontal header answers false, not a text.
    QCOMPARE(model.headerData(3, Qt::Horizontal), QVariant(false));
    QCOMPARE(model.headerData(-1, Qt::Horizontal), QVariant());
    // The user role has its own list of texts, which start empty while the display texts start as
    // column numbers.
    QCOMPARE(model.userDataTexts(), QStringList({"", "", ""}));

    model.appendRecord(new TestRecord({1}));
    model.appendRecord(new TestRecord({2}));
    // Row numbers start at 1, and a row that doesn't exist gets no value at all, unlike the
    // horizontal case above.
    QCOMPARE(model.headerData(0, Qt::Vertical), QVariant(1));
    QCOMPARE(model.headerData(1, Qt::Vertical), QVariant(2));
    QCOMPARE(model.headerData(2, Qt::Vertical), QVariant());

    // Without columns both lists must be empty instead of holding a default entry.
    CustomTableModel none(0);
    QVERIFY(none.headerTexts().isEmpty());
    QVERIFY(none.userDataTexts().isEmpty());
}

void TestCustomTableModel::setHeaderData_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("signalled");

    // The two flags differ in this row alone: the value is accepted, but no signal goes out
    // because the displayed title stays the same.
    QTest::newRow("user role stores silently") << 1 << int(Qt::Horizontal) << QVariant("Force") << int(Qt::UserRole) << true << false;
    QTest::newRow("display text") << 1 << int(Qt::Horizontal) << QVariant("Kraft") << int(Qt::DisplayRole) << true << true;
    // The display role takes strings only; a number is refused, not converted.
    QTest::newRow("display int refused") << 1 << int(Qt::Horizontal) << QVariant(5) << int(Qt::DisplayRole) << false << false;
    QTest::newRow("edit role refused") << 1 << int(Qt::Horizontal) << QVariant("x") << int(Qt::EditRole) << false << false;
    QTest::newRow("vertical refused") << 1 << int(Qt::Vertical) << QVariant("x") << int(Qt::DisplayRole) << false << false;
    // Valid sections are 0 to 2 in a model of three columns, so 3 is the first one past the end.
    QTest::newRow("section = column count") << 3 << int(Qt::Horizontal) << QVariant("x") << int(Qt::UserRole) << false << false;
    QTest::newRow("negative section") << -1 << int(Qt::Horizontal) << QVariant("x") << int(Qt::DisplayRole) << false << false;
}

void TestCustomTableModel::setHeaderData()
{
    QFETCH(int, section);
    QFETCH(int, orientation);
    QFETCH(QVariant, value);
    QFETCH(int, role);
    QFETCH(bool, accepted);
    QFETCH(bool, signalled);

    // The spy has to store an orientation argument, so the type is registered before the spy is
    // created.
    qRegisterMetaType<Qt::Orientation>();
    CustomTableModel model(3);
    QSignalSpy spy(&model, &QAbstractItemModel::headerDataChanged);
    QCOMPARE(model.setHeaderData(section, Qt::Orientation(orientation), value, role), accepted);
    QCOMPARE(spy.count(), signalled ? 1 : 0);
    // The single signalling row changes section 1, so first and last are both 1.
    if (signalled)
        QCOMPARE(spy.at(0), QVariantList({QVariant::fromValue(Qt::Horizontal), 1, 1}));

    // A title change may touch the middle entry only. "Kraft" gives 1, Kraft, 3; refused values
    // and user role values leave the numbers as they were.
    const QStringList expectedTexts = accepted && role == Qt::DisplayRole
                                          ? QStringList({"1", value.toString(), "3"})
                                          : QStringList({"1", "2", "3"});
    QCOMPARE(model.headerTexts(), expectedTexts);
    // The mirror case: an accepted user role text shows up here and must not alter the titles.
    const QStringList expectedUser = accepted && role == Qt::UserRole
                                         ? QStringList({"", value.toString(), ""})
                                         : QStringList({"", "", ""});
    QCOMPARE(model.userDataTexts(), expectedUser);
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::UserRole).toString(), expectedUser.at(1));
}

void TestCustomTableModel::cellsOfShortRecords()
{
    CustomTableModel model(3);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Two cells in a model of three columns, so column 2 has no value behind it.
    model.appendRecord(new TestRecord({QVariant(1.23456789), "a"}));

    // Values pass unchanged: this model does not format numbers.
    QCOMPARE(model.data(model.index(0, 0)), QVariant(1.23456789));
    QCOMPARE(model.data(model.index(0, 1)), QVariant("a"));
    QCOMPARE(model.data(model.index(0, 2)), QVariant());
    // This model answers the display role but not the edit role.
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole), QVariant());
    // Alignment doesn't depend on the record having a cell, but it does need a valid index, as the
    // last line shows.
    QCOMPARE(model.data(model.index(0, 2), Qt::TextAlignmentRole),
             QVariant(uint(Qt::AlignLeft | Qt::AlignVCenter)));
    QCOMPARE(model.data(QModelIndex()), QVariant());
    QCOMPARE(model.data(QModelIndex(), Qt::TextAlignmentRole), QVariant());
}

void TestCustomTableModel::insertRecordOwnership_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QStringList>("column0");

    QTest::newRow("front") << 0 << true << QStringList({"new", "a", "b"});
    QTest::newRow("middle") << 1 << true << QStringList({"a", "new", "b"});
    // A row equal to the row count is a valid position and means append; 3 is the first one
    // refused.
    QTest::newRow("row count appends") << 2 << true << QStringList({"a", "b", "new"});
    QTest::newRow("row count + 1") << 3 << false << QStringList({"a", "b"});
    QTest::newRow("negative") << -1 << false << QStringList({"a", "b"});
}

void TestCustomTableModel::insertRecordOwnership()
{
    QFETCH(int, row);
    QFETCH(bool, taken);
    QFETCH(QStringList, column0);

    int deleted = 0;
    // Created outside the model's scope because a refused record stays with the test, which has to
    // delete it at the end.
    auto *record = new TestRecord({"new"}, &deleted);
    {
        CustomTableModel model(1);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.appendRecord(new TestRecord({"a"}, &deleted));
        model.appendRecord(new TestRecord({"b"}, &deleted));
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.insertRecord(row, record);
        QCOMPARE(inserted.count(), taken ? 1 : 0);
        // A refused insert leaves no signal to look at, so the range is read only when the record
        // was taken.
        if (taken)
            QCOMPARE(inserted.at(0).mid(1), QVariantList({row, row}));
        QStringList shown;
        for (int r = 0; r < model.rowCount(); ++r)
            shown << model.data(model.index(r, 0)).toString();
        QCOMPARE(shown, column0);
        // The row count is one past the last record, and asking for it gives a null pointer.
        QCOMPARE(model.recordAt(model.rowCount()), nullptr);
    }
    // Read after the model is gone: a and b always count, and the new record makes 3 only if the
    // model took it.
    QCOMPARE(deleted, taken ? 3 : 2);
    if (!taken)
        delete record;
}

void TestCustomTableModel::clearKeepsHeaders()
{
    int deleted = 0;
    CustomTableModel model(2);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setHeaderData(0, Qt::Horizontal, "Time", Qt::UserRole);
    model.setHeaderData(1, Qt::Horizontal, QString("Siła"), Qt::DisplayRole);
    for (int i = 0; i < 4; ++i)
        model.appendRecord(new TestRecord({i, i}, &deleted));

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.clear();
    QCOMPARE(removed.count(), 1);
    // Four rows leave as one block, 0 to 3, not one by one.
    QCOMPARE(removed.at(0).mid(1), QVariantList({0, 3}));
    QCOMPARE(deleted, 4);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.headerTexts(), QStringList({"1", "Siła"}));
    // Titles and user role texts belong to the columns, so removing the rows must not reset them.
    QCOMPARE(model.userDataTexts(), QStringList({"Time", ""}));
}

void TestCustomTableModel::replaceRecordsMovesEveryRowAtOnce()
{
    // Both models' records share this counter. It is declared before the models, so it still
    // exists when their destructors delete the remaining records.
    int deleted = 0;
    CustomTableModel model(2);
    CustomTableModel other(2);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester otherTester(&other,
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.appendRecord(new TestRecord({-1, -1}, &deleted));
    for (int i = 0; i < 3; ++i)
        other.appendRecord(new TestRecord({i, i * 10}, &deleted));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&other, &QAbstractItemModel::rowsRemoved);

    // Records change owner without being copied: other ends up empty, and the old row of model is
    // destroyed.
    model.replaceRecordsWith(other);
    QCOMPARE(deleted, 1);  // the replaced row only; the moved ones live on
    QCOMPARE(model.rowCount(), 3);
    // The last moved record was built from i = 2, so its second cell is 2 * 10 = 20.
    QCOMPARE(model.index(2, 1).data(), QVariant(20));
    QCOMPARE(other.rowCount(), 0);
    QCOMPARE(inserted.count(), 1);
    // Three rows arrive as one block, 0 to 2, and other reports its loss in one signal too.
    QCOMPARE(inserted.at(0).mid(1), QVariantList({0, 2}));
    QCOMPARE(removed.count(), 1);
}

void TestCustomTableModel::emptyModelAnnouncesNoInvalidRange()
{
    CustomTableModel model(2);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy aboutToRemove(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Makes sure that clearing an empty model isn't announced as a reset either.
    QSignalSpy reset(&model, &QAbstractItemModel::modelAboutToBeReset);

    model.clear();
    model.notifyAllChanged();
    QCOMPARE(aboutToRemove.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(reset.count(), 0);

    // A row without columns has no bottom right cell, so there is no valid range to report.
    CustomTableModel noColumns(0);
    noColumns.appendRecord(new TestRecord({}));
    QSignalSpy changedNoColumns(&noColumns, &QAbstractItemModel::dataChanged);
    noColumns.notifyAllChanged();
    QCOMPARE(changedNoColumns.count(), 0);
}

void TestCustomTableModel::notifyAllChangedCoversEveryCell()
{
    CustomTableModel model(3);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.appendRecord(new TestRecord({1, 2, 3}));
    model.appendRecord(new TestRecord({4}));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.notifyAllChanged();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 0));
    // The range runs to row 1, column 2, although the second record has one cell: it spans the
    // model's columns, not the cells present.
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(1, 2));
    // An empty role list tells views that any role may have changed.
    QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());
}

void TestCustomTableModel::emptyDataModel()
{
    Common::EmptyDataModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.headerData(0, Qt::Horizontal), QVariant());
}

// The models need no widgets, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestCustomTableModel)
#include "tst_customtablemodel.moc"
