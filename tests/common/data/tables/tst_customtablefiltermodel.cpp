/*
 * Tests a table model that owns its records, shows those that pass the column filters and keeps
 * the hidden ones at their arrival positions. Most tests fill a fresh four-column model through
 * add(), change filters or records, and compare the visible first column, the signals and the
 * destruction counts. Two numberings run side by side: recordAt() and recordCount() include hidden
 * records, while rows, indexes and vertical headers cover visible ones. Ownership is followed with
 * records and filters that count their own destruction, and cleanup() repeats the record check
 * after every test.
 */
#include "common/data/filters/EnumFilter.h"
#include "common/data/filters/FilterOperators.h"
#include "common/data/filters/Int32Filter.h"
#include "common/data/tables/CustomTableFilterModel.h"

#include "TestRecord.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Common::CustomTableFilterModel;
using Common::Filters::CompareOperator;

namespace {

// Counts its destruction so that ownership of filters can be checked.
class CountingFilter : public Common::Filters::IFilter
{
public:
    // The counter must outlive the filter, since the destructor writes to it without a null check.
    // The verdict is fixed, so the cell value plays no part.
    CountingFilter(int *deleted, bool verdict)
        : m_deleted(deleted)
        , m_verdict(verdict)
    {
    }
    ~CountingFilter() override { ++*m_deleted; }
    bool accept(const QVariant &) const override { return m_verdict; }

private:
    int *m_deleted;
    bool m_verdict;
};

// The caller gets a new filter and hands it straight to setColumnFilter(), which takes it over for
// a valid column. The operators used here, Less, Greater and Equal, are all called with one
// operand, so second stays 0.
Common::Filters::IFilter *intFilter(CompareOperator op, int first, int second = 0)
{
    return new Common::Filters::Int32Filter(int(op), first, second);
}

// Column 0 of every visible row, as text.
QStringList visibleColumn0(const CustomTableFilterModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.data(model.index(row, 0)).toString();
    return result;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function, and around each data row of
// displayFormatting(), so no test sees another's records or filters.
class TestCustomTableFilterModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutFiltersEveryRecordInArrivalOrder();
    void filtersOfColumnsCombineAsAnd();
    void rejectedRecordReturnsAtItsArrivalPosition();
    void addRecordAnnouncesOnlyAcceptedRows();
    void removeFirstAndLast();
    void removeVisibleRow();
    void displayFormatting_data();
    void displayFormatting();
    void cellFormatterTakesOver();
    void setDataThroughVisibleRow();
    void filterOwnership();
    void headersCountVisibleRows();
    void emptyRangesAreNotAnnounced();

private:
    CustomTableFilterModel *m_model = nullptr;
    QAbstractItemModelTester *m_tester = nullptr;
    // Raised by the destructor of each record made through add(), hidden or visible, and set back
    // to 0 in init().
    int m_deletedRecords = 0;

    // The model becomes the owner of the record; the tests never delete one themselves.
    void add(QVector<QVariant> cells, bool editable = false)
    {
        m_model->addRecord(new TestRecord(std::move(cells), &m_deletedRecords, editable));
    }
};

void TestCustomTableFilterModel::init()
{
    m_deletedRecords = 0;
    // Four columns, though many tests add records with one or two cells. The remaining columns
    // then stand for cells the record doesn't have.
    m_model = new CustomTableFilterModel(4);
    m_tester = new QAbstractItemModelTester(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// Checks that deleting the model destroys each record it still holds. If a test has removed 1 of 4
// records, the counter must rise from 1 to 4, which is the 3 that recordCount() reported.
void TestCustomTableFilterModel::cleanup()
{
    // The tester watches the model, so it goes first. The two counts below must be read while the
    // model still exists.
    delete m_tester;
    const int records = m_model->recordCount();
    const int deletedBefore = m_deletedRecords;
    delete m_model;
    QCOMPARE(m_deletedRecords - deletedBefore, records);
}

void TestCustomTableFilterModel::withoutFiltersEveryRecordInArrivalOrder()
{
    add({"c", 3});
    add({"a", 1});
    add({"b", 2});
    QCOMPARE(visibleColumn0(*m_model), QStringList({"c", "a", "b"}));
    QCOMPARE(m_model->recordCount(), 3);
    QCOMPARE(m_model->visibleRecordCount(), 3);
}

void TestCustomTableFilterModel::filtersOfColumnsCombineAsAnd()
{
    add({"r1", 0, 0, 5});
    add({"r2", 0, 0, 50});
    add({"r3", 0, 0, 7});
    add({"r4"}); // no value in column 3: every filter rejects it
    // With false, the listed value is the one shut out: r2 disappears and the others pass.
    m_model->setColumnFilter(0, new Common::Filters::EnumFilter("r2", false));
    // Of the values 5, 50 and 7 only 5 and 7 are below 10, and r4 fails for lack of a value, which
    // leaves r1 and r3.
    m_model->setColumnFilter(3, intFilter(CompareOperator::Less, 10));
    QCOMPARE(visibleColumn0(*m_model), QStringList({"r1", "r3"}));

    // A null filter lifts the condition on that column alone. r4 comes back, while r2 stays hidden
    // by the filter on column 0.
    m_model->setColumnFilter(3, nullptr);
    QCOMPARE(visibleColumn0(*m_model), QStringList({"r1", "r3", "r4"}));

    m_model->setColumnFilter(0, nullptr);
    // Now 50 and 7 pass, 5 doesn't, and r4 is rejected again because its cell is missing.
    m_model->setColumnFilter(3, intFilter(CompareOperator::Greater, 6));
    QCOMPARE(visibleColumn0(*m_model), QStringList({"r2", "r3"}));
}

void TestCustomTableFilterModel::rejectedRecordReturnsAtItsArrivalPosition()
{
    m_model->setColumnFilter(1, intFilter(CompareOperator::Equal, 1));
    add({"a", 1});
    add({"b", 2});
    add({"c", 1});
    QCOMPARE(visibleColumn0(*m_model), QStringList({"a", "c"}));
    QCOMPARE(m_model->recordCount(), 3);
    // recordAt() counts in arrival order with hidden records included, so position 1 is b even
    // though visible row 1 is c.
    QCOMPARE(m_model->recordAt(1)->value(0), QVariant("b"));

    // Lifting the filter must put b back between a and c, not at the end.
    m_model->setColumnFilter(1, nullptr);
    QCOMPARE(visibleColumn0(*m_model), QStringList({"a", "b", "c"}));
}

void TestCustomTableFilterModel::addRecordAnnouncesOnlyAcceptedRows()
{
    m_model->setColumnFilter(1, intFilter(CompareOperator::Equal, 1));
    add({"a", 1});
    QSignalSpy inserted(m_model, &QAbstractItemModel::rowsInserted);
    add({"b", 2});
    QCOMPARE(inserted.count(), 0);
    add({"c", 1});
    QCOMPARE(inserted.count(), 1);
    // mid(1) drops the parent index and leaves first and last. The new row is visible row 1,
    // although c is the third record to arrive.
    QCOMPARE(inserted.at(0).mid(1), QVariantList({1, 1}));
}

void TestCustomTableFilterModel::removeFirstAndLast()
{
    m_model->setColumnFilter(1, intFilter(CompareOperator::Equal, 1));
    add({"hidden-first", 2});
    add({"a", 1});
    add({"b", 1});
    add({"hidden-last", 2});
    QSignalSpy removed(m_model, &QAbstractItemModel::rowsRemoved);

    // Hidden records leave without touching the view.
    m_model->removeFirstRecord();
    m_model->removeLastRecord();
    QCOMPARE(removed.count(), 0);
    QCOMPARE(m_model->recordCount(), 2);
    // Being hidden doesn't delay destruction: both records are gone already.
    QCOMPARE(m_deletedRecords, 2);
    QCOMPARE(visibleColumn0(*m_model), QStringList({"a", "b"}));

    m_model->removeFirstRecord();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).mid(1), QVariantList({0, 0}));
    m_model->removeLastRecord();
    QCOMPARE(removed.count(), 2);
    QCOMPARE(m_model->recordCount(), 0);
    QCOMPARE(m_model->rowCount(), 0);

    // On an empty model both calls do nothing: no signal and no further destruction.
    m_model->removeFirstRecord();
    m_model->removeLastRecord();
    QCOMPARE(removed.count(), 2);
    QCOMPARE(m_deletedRecords, 4);
}

void TestCustomTableFilterModel::removeVisibleRow()
{
    m_model->setColumnFilter(1, intFilter(CompareOperator::Equal, 1));
    add({"a", 1});
    add({"hidden", 2});
    add({"b", 1});
    add({"c", 1});

    // Three rows are visible, so 3 is one past the end. It must not be taken as an arrival
    // position, where it would hit c.
    m_model->removeVisibleRow(3);
    m_model->removeVisibleRow(-1);
    QCOMPARE(m_model->recordCount(), 4);

    // Visible row 1 is b, which sits at arrival position 2. The hidden record at position 1 has to
    // survive, as the last check shows.
    m_model->removeVisibleRow(1);
    QCOMPARE(visibleColumn0(*m_model), QStringList({"a", "c"}));
    QCOMPARE(m_model->recordCount(), 3);
    QCOMPARE(m_deletedRecords, 1);

    m_model->setColumnFilter(1, nullptr);
    QCOMPARE(visibleColumn0(*m_model), QStringList({"a", "hidden", "c"}));
}

void TestCustomTableFilterModel::displayFormatting_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("shown");

    // The sum is stored as slightly more than 0.3, and rounding to six significant digits removes
    // the tail.
    QTest::newRow("0.1 + 0.2") << QVariant(0.1 + 0.2) << QVariant("0.3");
    QTest::newRow("six digits") << QVariant(123.456789) << QVariant("123.457");
    // Eight digits before the point exceed six significant ones, so the text switches to exponent
    // form.
    QTest::newRow("large double") << QVariant(12345678.0) << QVariant("1.23457e+07");
    QTest::newRow("int unchanged") << QVariant(7) << QVariant(7);
    // Only double is turned into text; a float keeps its type and value.
    QTest::newRow("float unchanged") << QVariant(0.5f) << QVariant(0.5f);
    QTest::newRow("text unchanged") << QVariant("2.50000") << QVariant("2.50000");
}

void TestCustomTableFilterModel::displayFormatting()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, shown);
    add({value});
    for (int role : {int(Qt::DisplayRole), int(Qt::EditRole)}) {
        const QVariant result = m_model->data(m_model->index(0, 0), role);
        QCOMPARE(result, shown);
        // QVariant comparison may convert between types, so a number could equal its text.
        // Comparing the types tells "0.3" from 0.3.
        QCOMPARE(result.userType(), shown.userType());
    }
    QCOMPARE(m_model->data(m_model->index(0, 0), Qt::ToolTipRole), QVariant());
    // The record has a single cell, so column 1 is empty, yet column 3 below still answers with an
    // alignment.
    QCOMPARE(m_model->data(m_model->index(0, 1)), QVariant());
    QCOMPARE(m_model->data(m_model->index(0, 3), Qt::TextAlignmentRole),
             QVariant(uint(Qt::AlignLeft | Qt::AlignVCenter)));
}

void TestCustomTableFilterModel::cellFormatterTakesOver()
{
    // The formatter lives on the stack while the model lives until cleanup(), so the model must
    // not delete it, and it is detached before the function ends.
    struct Upper : CustomTableFilterModel::CellFormatter
    {
        QVariant format(const Common::CustomTableRecord *record, int column) const override
        {
            return record->value(column).toString().toUpper() + "!";
        }
    } formatter;
    add({"abc", 0.25});
    m_model->setCellFormatter(&formatter);
    QCOMPARE(m_model->data(m_model->index(0, 0)), QVariant("ABC!"));
    // The formatter receives the record and column and reads the value itself, so its result
    // replaces the model's own number formatting.
    QCOMPARE(m_model->data(m_model->index(0, 1)), QVariant("0.25!"));
    // Columns the record does not have stay empty even with a formatter.
    QCOMPARE(m_model->data(m_model->index(0, 2)), QVariant());
    m_model->setCellFormatter(nullptr);
    QCOMPARE(m_model->data(m_model->index(0, 0)), QVariant("abc"));
}

void TestCustomTableFilterModel::setDataThroughVisibleRow()
{
    m_model->setColumnFilter(1, intFilter(CompareOperator::Equal, 1));
    add({"hidden", 2}, true);
    add({"shown", 1}, true);
    add({"readonly", 1}, false);
    // An editable record is not enough: the model as a whole must be switched to editable first.
    QVERIFY(!(m_model->flags(m_model->index(0, 0)) & Qt::ItemIsEditable));
    m_model->setEditable(true);
    QVERIFY(m_model->flags(m_model->index(0, 0)) & Qt::ItemIsEditable);

    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    // Row 0 is the first visible record, not the hidden one.
    QVERIFY(m_model->setData(m_model->index(0, 0), "edited"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), m_model->index(0, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), m_model->index(0, 0));
    // The edit has to land in arrival position 1. Writing to position 0 would change the hidden
    // record.
    QCOMPARE(m_model->recordAt(1)->value(0), QVariant("edited"));
    QCOMPARE(m_model->recordAt(0)->value(0), QVariant("hidden"));

    // Three refusals: a role other than the edit role, a record whose setValue() returns false,
    // and an invalid index. None may emit dataChanged.
    QVERIFY(!m_model->setData(m_model->index(0, 0), "x", Qt::DisplayRole));
    QVERIFY(!m_model->setData(m_model->index(1, 0), "x"));
    QVERIFY(!m_model->setData(QModelIndex(), "x"));
    QCOMPARE(changed.count(), 1);
}

void TestCustomTableFilterModel::filterOwnership()
{
    int deletedFilters = 0;
    {
        CustomTableFilterModel model(2);
        auto *outside = new CountingFilter(&deletedFilters, false);
        // The model has columns 0 and 1, so 2 and -1 are both out of range. The filter is then not
        // taken over and the caller must still delete it.
        model.setColumnFilter(2, outside);
        model.setColumnFilter(-1, outside);
        QCOMPARE(deletedFilters, 0);
        delete outside; // still the caller's
        QCOMPARE(deletedFilters, 1);

        model.setColumnFilter(0, new CountingFilter(&deletedFilters, true));
        // Replacing a filter frees the previous one, which moves the count from 1 to 2.
        model.setColumnFilter(0, new CountingFilter(&deletedFilters, true));
        QCOMPARE(deletedFilters, 2);
        auto *kept = new CountingFilter(&deletedFilters, true);
        model.setColumnFilter(1, kept);
        // Freeing the old filter without comparing pointers would leave the column with a dangling
        // one.
        model.setColumnFilter(1, kept); // the same predicate again is not freed
        QCOMPARE(deletedFilters, 2);
    }
    // Leaving the scope frees the last filter of column 0 and the kept one of column 1: 2 + 2 = 4.
    QCOMPARE(deletedFilters, 4);
}

void TestCustomTableFilterModel::headersCountVisibleRows()
{
    m_model->setColumnFilter(1, intFilter(CompareOperator::Equal, 1));
    add({"old", 2});
    add({"new", 1});
    // Row numbers start at 1 and follow the visible rows, so "new" is 1 although it arrived
    // second.
    QCOMPARE(m_model->headerData(0, Qt::Vertical), QVariant(1));
    QCOMPARE(m_model->headerData(1, Qt::Vertical), QVariant());
    QCOMPARE(m_model->headerData(4, Qt::Horizontal), QVariant());
    QCOMPARE(m_model->headerData(3, Qt::Horizontal), QVariant("4"));

    QSignalSpy header(m_model, &QAbstractItemModel::headerDataChanged);
    // The user role text is stored without a signal, which is why the count below is 1 after two
    // accepted calls.
    QVERIFY(m_model->setHeaderData(0, Qt::Horizontal, "Date", Qt::UserRole));
    QVERIFY(m_model->setHeaderData(0, Qt::Horizontal, QString("Data"), Qt::DisplayRole));
    QVERIFY(!m_model->setHeaderData(4, Qt::Horizontal, QString("x"), Qt::DisplayRole));
    QCOMPARE(header.count(), 1);
    QCOMPARE(m_model->headerTexts(), QStringList({"Data", "2", "3", "4"}));
    QCOMPARE(m_model->userDataTexts(), QStringList({"Date", "", "", ""}));
}

void TestCustomTableFilterModel::emptyRangesAreNotAnnounced()
{
    // beginRemoveRows() and beginInsertRows() expect last not to be below first, so an empty block
    // would be announced as 0 to -1. Spying on the "about to" signals catches that at the start of
    // the change.
    QSignalSpy aboutToRemove(m_model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy aboutToInsert(m_model, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);

    m_model->clear();
    m_model->reapplyFilters();
    m_model->notifyAllChanged();
    QCOMPARE(aboutToRemove.count() + aboutToInsert.count() + changed.count(), 0);

    // Records exist but none is shown.
    m_model->setColumnFilter(1, intFilter(CompareOperator::Equal, 1));
    add({"a", 2});
    add({"b", 3});
    m_model->reapplyFilters();
    m_model->notifyAllChanged();
    m_model->clear();
    QCOMPARE(aboutToRemove.count() + aboutToInsert.count() + changed.count(), 0);
    // The two hidden records were still destroyed by clear(), though the view heard nothing.
    QCOMPARE(m_deletedRecords, 2);

    // A filter that hides every shown row announces the removal and no insertion.
    add({"c", 1});
    add({"d", 1});
    // Drops the two announcements made by the adds above, so the check covers the filter change
    // alone.
    aboutToInsert.clear();
    m_model->setColumnFilter(1, intFilter(CompareOperator::Equal, 9));
    QCOMPARE(aboutToRemove.count(), 1);
    QCOMPARE(aboutToRemove.at(0).mid(1), QVariantList({0, 1}));
    QCOMPARE(aboutToInsert.count(), 0);

    // Every announced range is valid whenever something is shown.
    m_model->setColumnFilter(1, nullptr);
    QCOMPARE(aboutToInsert.count(), 1);
    QCOMPARE(aboutToInsert.at(0).mid(1), QVariantList({0, 1}));
    m_model->notifyAllChanged();
    QCOMPARE(changed.count(), 1);
    // The range ends in the last of the model's four columns, although these records have two
    // cells.
    QCOMPARE(changed.at(0).at(1).toModelIndex(), m_model->index(1, 3));
}

QTEST_GUILESS_MAIN(TestCustomTableFilterModel)
#include "tst_customtablefiltermodel.moc"
