/*
 * Exercises a two-column settings model, names in column 0 and values in column 1, whose rows are
 * found by an item id. It is reached in two ways: a wrapper whose model and delegate are attached
 * to a separate view, and a view that holds its own model. Values change through setValue or
 * through a delegate's editor, and both paths report id and value in parameterChanged, which the
 * tests record with a spy. Further tests cover title spans, retranslation, size hints, display
 * text and who owns the model and delegate. A wrapper must be attached to a view before spans are
 * applied to that view.
 */
#include "common/data/settings/KivoLineItem.h"
#include "common/data/settings/KivoListItem.h"
#include "common/data/settings/KivoModelTrProvider.h"
#include "common/data/settings/KivoModelView.h"
#include "common/data/settings/KivoModelWrapper.h"
#include "common/data/settings/KivoTitleItem.h"
#include "common/data/settings/NKivoModelView.h"
#include "common/data/settings/NKivoPropertiesDelegate.h"
#include "tests/support/InstalledLanguage.h"
#include "tests/support/TimeFactor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QStandardItemModel>
#include <QTime>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace Common::KivoModel;

namespace {

using Change = QPair<int, QVariant>;

// Turns the recorded signals into id and value pairs, so that one comparison checks their number,
// order and content. It relies on the signal carrying the id first and the value second.
QList<Change> changes(const QSignalSpy& spy)
{
    QList<Change> result;
    for (const QList<QVariant>& arguments : spy)
        result.append({arguments.at(0).toInt(), arguments.at(1)});
    return result;
}

// Waits for the open editor of a view; null when none opens.
template <typename Editor>
Editor* openEditor(QAbstractItemView& view)
{
    // The lambda stores each search result here while qWaitFor keeps the event loop running, so
    // the pointer found last is the one returned. Editors are children of the viewport, not of the
    // view itself.
    Editor* editor = nullptr;
    const bool opened =
        QTest::qWaitFor([&] { return (editor = view.viewport()->findChild<Editor*>()) != nullptr; }, TestSupport::scaledMs(2000));
    return opened ? editor : nullptr;
}

} // namespace

class TestKivoModelWrapper : public QObject
{
    Q_OBJECT

private slots:
    void rowsTitlesAndSpans();
    void valuesByIdAndChangeSignal();
    void unknownIdsFindNothingAndChangeNothing();
    void setEnabledCoversNameAndValue();
    void userEditThroughWrapperView();
    void choiceCommitsOnActivationInSelfContainedView();
    void retranslateReportsChangedTitles();
    void sizeHints();
    void delegateShowsTimesAsDurations();
    void delegateShowsDatesInTheProgramsLanguage_data();
    void delegateShowsDatesInTheProgramsLanguage();
    void modelAndDelegateHaveAnOwner();
};

void TestKivoModelWrapper::rowsTitlesAndSpans()
{
    // Declared before the wrapper and so destroyed after it; the wrapper's model and delegate are
    // its children.
    QObject owner;
    KivoModelWrapper wrapper(&owner);
    wrapper.addTitle(QStringLiteral("Network"));
    wrapper.addItem(QStringLiteral("Address"), new KivoLineItem(1, QStringLiteral("a")));
    wrapper.addItem(QStringLiteral("Port"), new KivoLineItem(2, QStringLiteral("b")));
    wrapper.addTitle(QStringLiteral("Serial"));

    QCOMPARE(wrapper.model()->rowCount(), 4);
    QCOMPARE(wrapper.model()->columnCount(), 2);
    // Title rows are model row numbers: the two titles surround two items, which gives 0 and 3.
    QCOMPARE(wrapper.titleRows(), QVector<int>({0, 3}));
    QCOMPARE(wrapper.model()->index(1, 0).data().toString(), QStringLiteral("Address"));
    QCOMPARE(wrapper.model()->index(2, 1).data().toString(), QStringLiteral("b"));
    // Names and titles are never edited.
    QVERIFY(!(wrapper.model()->index(1, 0).flags() & Qt::ItemIsEditable));
    QVERIFY(wrapper.model()->index(1, 1).flags() & Qt::ItemIsEditable);

    KivoModelView view;
    // Spans are set on rows of the view's model, so the model has to be attached first.
    KivoModelWrapper::attachView(&view, wrapper);
    KivoModelWrapper::applyTitleSpans(&view, wrapper);
    QCOMPARE(view.model(), wrapper.model());
    QCOMPARE(view.itemDelegate(), wrapper.delegate());
    // A title stretches over both columns, while an item row keeps its cells apart with a span of
    // 1.
    QCOMPARE(view.columnSpan(0, 0), 2);
    QCOMPARE(view.columnSpan(1, 0), 1);
    QCOMPARE(view.columnSpan(3, 0), 2);

    // The self-contained view sets the span as each title is added, with no separate call
    // afterwards.
    NKivoModelView selfContained;
    selfContained.addItem(QStringLiteral("Address"), new KivoLineItem(1, QString()));
    selfContained.addTitle(QStringLiteral("Serial"));
    QCOMPARE(selfContained.columnSpan(0, 0), 1);
    QCOMPARE(selfContained.columnSpan(1, 0), 2);
}

void TestKivoModelWrapper::valuesByIdAndChangeSignal()
{
    QObject owner;
    KivoModelWrapper wrapper(&owner);
    wrapper.addTitle(QStringLiteral("Title"));
    wrapper.addItem(QStringLiteral("Name"), new KivoLineItem(7, QStringLiteral("old")));
    wrapper.addItem(QStringLiteral("Other"), new KivoLineItem(9, QStringLiteral("x")));
    QSignalSpy spy(&wrapper, &KivoModelWrapper::parameterChanged);

    // Titles count as rows: the title is row 0, id 7 is row 1 and id 9 is row 2.
    QCOMPARE(wrapper.rowOf(9), 2);
    QCOMPARE(wrapper.item(7)->id(), 7);
    wrapper.setValue(7, QStringLiteral("new"));
    QCOMPARE(wrapper.value(7).toString(), QStringLiteral("new"));
    QCOMPARE(wrapper.model()->index(1, 1).data().toString(), QStringLiteral("new"));
    // Setting the value it already holds is no change.
    wrapper.setValue(7, QStringLiteral("new"));
    // Two calls to setValue but a single entry: the second call held an equal value and was not
    // reported.
    QCOMPARE(changes(spy), QList<Change>({{7, QStringLiteral("new")}}));
}

void TestKivoModelWrapper::unknownIdsFindNothingAndChangeNothing()
{
    QObject owner;
    KivoModelWrapper wrapper(&owner);
    wrapper.addTitle(QStringLiteral("Title")); // id -1 in column 0 only
    wrapper.addItem(QStringLiteral("Name"), new KivoLineItem(7, QStringLiteral("v")));
    NKivoModelView view;
    view.addItem(QStringLiteral("Name"), new KivoLineItem(7, QStringLiteral("v")));
    QSignalSpy wrapperSpy(&wrapper, &KivoModelWrapper::parameterChanged);
    QSignalSpy viewSpy(&view, &NKivoModelView::parameterChanged);

    // -1 is the id that the title carries, but lookups go by the value column, so even that finds
    // nothing. 0 and 8 belong to no item at all.
    for (int id : {-1, 0, 8}) {
        QCOMPARE(wrapper.item(id), nullptr);
        QCOMPARE(wrapper.rowOf(id), -1);
        QVERIFY(!wrapper.value(id).isValid());
        // Setting or disabling an unknown id must be a silent no-op. The checks after the loop
        // show that the one real item kept its value and its enabled state, and that neither spy
        // saw a signal.
        wrapper.setValue(id, 1);
        wrapper.disable(id);
        QVERIFY(!view.value(id).isValid());
        view.setValue(id, 1);
        view.disable(id);
    }
    QCOMPARE(wrapper.value(7).toString(), QStringLiteral("v"));
    QVERIFY(wrapper.model()->item(1, 1)->isEnabled());
    QCOMPARE(wrapperSpy.count(), 0);
    QCOMPARE(viewSpy.count(), 0);
}

void TestKivoModelWrapper::setEnabledCoversNameAndValue()
{
    QObject owner;
    KivoModelWrapper wrapper(&owner);
    wrapper.addItem(QStringLiteral("A"), new KivoLineItem(1, QString()));
    wrapper.addItem(QStringLiteral("B"), new KivoLineItem(2, QString()));

    // Id 2 sits in row 1, as there is no title here. Both cells of that row change while row 0
    // stays enabled.
    wrapper.disable(2);
    QVERIFY(!wrapper.model()->item(1, 0)->isEnabled());
    QVERIFY(!wrapper.model()->item(1, 1)->isEnabled());
    QVERIFY(wrapper.model()->item(0, 1)->isEnabled());
    wrapper.enable(2);
    QVERIFY(wrapper.model()->item(1, 0)->isEnabled());
    QVERIFY(wrapper.model()->item(1, 1)->isEnabled());
}

void TestKivoModelWrapper::userEditThroughWrapperView()
{
    QObject owner;
    KivoModelWrapper wrapper(&owner);
    wrapper.addTitle(QStringLiteral("Title"));
    wrapper.addItem(QStringLiteral("Name"), new KivoLineItem(4, QStringLiteral("before")));
    KivoModelView view;
    KivoModelWrapper::attachView(&view, wrapper);
    view.show();
    // The clicks below are aimed with visualRect, which needs the laid-out geometry of a window
    // that is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy spy(&wrapper, &KivoModelWrapper::parameterChanged);

    // A press on a name opens nothing; a press on the value opens its editor.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(wrapper.model()->index(1, 0)).center());
    QCOMPARE(view.viewport()->findChild<QLineEdit*>(), nullptr);
    // Only a press is sent, with no release, so the editor has to open on the press itself.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.visualRect(wrapper.model()->index(1, 1)).center());
    auto* editor = openEditor<QLineEdit>(view);
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), QStringLiteral("before"));
    // With everything selected, the typed text replaces "before" instead of being added to it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("after"));
    QTest::keyClick(editor, Qt::Key_Return);

    // Return may commit only once the event loop runs again, so the count is polled rather than
    // read once.
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(changes(spy), QList<Change>({{4, QStringLiteral("after")}}));
    QCOMPARE(wrapper.value(4).toString(), QStringLiteral("after"));
}

void TestKivoModelWrapper::choiceCommitsOnActivationInSelfContainedView()
{
    NKivoModelView view;
    // The item holds an index into its names, not the text: it starts at 0, "None".
    view.addItem(QStringLiteral("Parity"),
                 new KivoListItem(5, QStringList({"None", "Even", "Odd"}), 0));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy spy(&view, &NKivoModelView::parameterChanged);
    QVERIFY(!view.isEditing());

    // Opened from code, on the value column, so no mouse position is involved.
    view.edit(view.model()->index(0, 1));
    auto* box = openEditor<QComboBox>(view);
    QVERIFY(box != nullptr);
    QVERIFY(view.isEditing());
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemText(2), QStringLiteral("Odd"));
    // Changing the index from code emits currentIndexChanged but not activated, which is how a
    // highlighted entry differs from a chosen one.
    box->setCurrentIndex(2);
    QCOMPARE(spy.count(), 0); // only activation commits
    // Emitted by hand in place of a user's choice. The slots run directly, so the value, the
    // signal and the closed editor can be checked at once, without waiting.
    emit box->activated(2);

    // The reported value is the index 2, while the model shows its name "Odd".
    QCOMPARE(changes(spy), QList<Change>({{5, 2}}));
    QVERIFY(!view.isEditing());
    QCOMPARE(view.model()->index(0, 1).data().toString(), QStringLiteral("Odd"));
}

void TestKivoModelWrapper::retranslateReportsChangedTitles()
{
    KivoModelTrProvider provider;
    QObject owner;
    KivoModelWrapper wrapper(&owner);
    // This title and the next name are given as a provider and a text number, so they can be
    // looked up again in another language; "Fixed name" is a plain string and cannot.
    wrapper.addTitle(Common::TranslatedText(&provider, KivoModelTrProvider::NotSpecified));
    wrapper.addItem(Common::TranslatedText(&provider, KivoModelTrProvider::ChooseFile),
                    new KivoLineItem(3, QStringLiteral("v")));
    wrapper.addItem(QStringLiteral("Fixed name"), new KivoLineItem(4, QStringLiteral("w")));
    QSignalSpy spy(&wrapper, &KivoModelWrapper::parameterChanged);

    wrapper.retranslate(); // same language: nothing changed
    QCOMPARE(spy.count(), 0);

    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral(":/i18n/commonlib_polish.qm")));
    QVERIFY(QCoreApplication::installTranslator(&polish));
    // Installing the translator does not rewrite texts already in the model; this call does, and
    // reports those that differ.
    wrapper.retranslate();
    // A default title follows the language too.
    QCOMPARE(KivoTitleItem().text(), QStringLiteral("Nie określono"));
    QCoreApplication::removeTranslator(&polish);
    // Each check builds a new title item, so it shows the language in force at that moment. The
    // wrapper is not retranslated after the removal, and the spy therefore still holds only the
    // Polish texts.
    QCOMPARE(KivoTitleItem().text(), QStringLiteral("Not specified"));

    // Title and row name are both reported with id -1, since neither is a value. The values and
    // the fixed name cause no signal.
    QCOMPARE(changes(spy), QList<Change>({{-1, QStringLiteral("Nie określono")},
                                          {-1, QStringLiteral("Wybierz plik")}}));
    QCOMPARE(wrapper.model()->index(2, 0).data().toString(), QStringLiteral("Fixed name"));
    QCOMPARE(wrapper.value(3).toString(), QStringLiteral("v"));
}

void TestKivoModelWrapper::sizeHints()
{
    KivoModelView bare;
    // A view without a model must still give a usable hint and not reach for rows.
    QCOMPARE(bare.sizeHint(), QSize(100, 10));

    QObject owner;
    KivoModelWrapper wrapper(&owner);
    NKivoModelView selfContained;
    for (int i = 0; i < 5; ++i) {
        wrapper.addItem(QString::number(i), new KivoLineItem(i, QString()));
        selfContained.addItem(QString::number(i), new KivoLineItem(i, QString()));
    }
    KivoModelView view;
    KivoModelWrapper::attachView(&view, wrapper);
    // The width stays at 100 and the height grows with the five rows, from 10 to 102. The minimum
    // is the same, so a layout does not squeeze the view below that height.
    QCOMPARE(view.sizeHint(), QSize(100, 102));
    QCOMPARE(view.minimumSizeHint(), QSize(100, 102));
    QCOMPARE(selfContained.sizeHint(), QSize(100, 102));
}

void TestKivoModelWrapper::delegateShowsTimesAsDurations()
{
    NKivoPropertiesDelegate delegate;
    // Parts carry no leading zeros: 1:05:03 gives 5min and 3sec. Parts that are zero are still
    // written, as the next case shows.
    QCOMPARE(delegate.displayText(QTime(1, 5, 3), QLocale::c()), QStringLiteral("1h 5min 3sec"));
    QCOMPARE(delegate.displayText(QTime(0, 0, 0), QLocale::c()), QStringLiteral("0h 0min 0sec"));
    // Values that are neither times nor dates pass through unchanged.
    QCOMPARE(delegate.displayText(QStringLiteral("text"), QLocale::c()), QStringLiteral("text"));
}

void TestKivoModelWrapper::delegateShowsDatesInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language"); // empty: no catalogue installed
    QTest::addColumn<QString>("expected");
    QTest::newRow("no catalogue") << "" << "13/12/2026";
    QTest::newRow("English") << "en" << "13/12/2026";
    // Only the separator differs between the languages; day, month and year keep their order.
    QTest::newRow("Polish") << "pl" << "13.12.2026";
}

void TestKivoModelWrapper::delegateShowsDatesInTheProgramsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    // Held outside the if block so that the catalogue stays installed until the comparison; a
    // local inside the block would be gone by then. It stays null for the row without a catalogue.
    std::unique_ptr<InstalledLanguage> installed;
    if (!language.isEmpty()) {
        installed = std::make_unique<InstalledLanguage>(language);
        QVERIFY(installed->loaded());
    }
    NKivoPropertiesDelegate delegate;
    // The view hands in the system's locale ("13 Dec 2026" in C).
    QCOMPARE(delegate.displayText(QDate(2026, 12, 13), QLocale::c()), expected);
}

void TestKivoModelWrapper::modelAndDelegateHaveAnOwner()
{
    // QPointers become null when their objects are destroyed, so they can be tested after the
    // wrapper or view has gone.
    QPointer<QStandardItemModel> model;
    QPointer<QAbstractItemDelegate> delegate;
    QObject owner;
    {
        // The owner stands outside this block, so at the closing brace only the wrapper is
        // destroyed.
        KivoModelWrapper wrapper(&owner);
        model = wrapper.model();
        delegate = wrapper.delegate();
    }
    // The parent's children outlive the wrapper, for the views that show them.
    QVERIFY(model && delegate);
    // Being children of the owner, both are deleted with it and need no further care from the
    // wrapper.
    QCOMPARE(model->parent(), &owner);
    QCOMPARE(delegate->parent(), &owner);

    // Without a parent they go with the wrapper or the view that made them.
    {
        // With no parent given, nothing else would delete the model and delegate, so they must end
        // with the wrapper.
        KivoModelWrapper wrapper;
        model = wrapper.model();
        delegate = wrapper.delegate();
    }
    QVERIFY(model.isNull());
    QVERIFY(delegate.isNull());
    {
        // The self-contained view made its own model and delegate, and both must end with it.
        NKivoModelView view;
        model = view.model();
        delegate = view.itemDelegate();
    }
    QVERIFY(model.isNull());
    QVERIFY(delegate.isNull());
}

QTEST_MAIN(TestKivoModelWrapper)
#include "tst_kivomodelwrapper.moc"
