/*
 * Feeds the terminal's log table. A timer takes new records from the fetcher and adds each to two
 * models: the raw one gets the bytes as they came, the formatted one joins or splits them into
 * lines ending in CR LF. The view shows one of the two, chosen by setFormatMode(), while header
 * texts, filters and clearing go to both. Give it a view before expecting rows, and a filter
 * widget before calling start(). Both saves read the models, so they work in either mode.
 */
#include "common/shell/terminal/LogModelHandler.h"

#include "common/communication/log/ILogFetcher.h"
#include "common/data/csv/ICsvControllerDeps.h"
#include "common/data/csv/ISettings.h"
#include "common/data/csv/QuotingLineIterator.h"
#include "common/data/csv/SaveCsv.h"
#include "common/data/files/FileTypes.h"
#include "common/data/files/WholeFile.h"
#include "common/data/tables/TableColumnsFitter.h"
#include "common/data/filters/ColumnFilterSpec.h"
#include "common/data/filters/FilterWidget.h"
#include "common/data/importexport/ILogDataGetter.h"
#include "common/data/importexport/LogLineIterator.h"
#include "common/shell/terminal/LogTableRecord.h"
#include "common/shell/translation/UiLocale.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace Common {

namespace {

const QByteArray kLineEnd("\r\n");
constexpr int kLogMessageColumn = 4;

// The formatted rows the user sees, as the export reads them: only the rows
// that pass the filters, only the shown columns.
class DataGetter : public Logging::CSV::ILogDataGetter
{
public:
    // Keeps a reference to the model, so use it only while the model lives; the set of columns is
    // copied.
    DataGetter(const CustomTableLogModel& model, const QSet<int>& shown)
        : m_model(model), m_shown(shown)
    {
    }

    bool isColumnVisible(int column) const override { return m_shown.contains(column); }
    int recordCount() const override { return m_model.rowCount(); }
    int columnCount() const override { return m_model.columnCount(); }
    QString cellText(int row, int column) const override
    {
        // Display text, so the export carries the same milliseconds and CR and LF marks as the
        // table.
        return m_model.data(m_model.index(row, column)).toString();
    }

private:
    const CustomTableLogModel& m_model;
    QSet<int> m_shown;
};

// Takes the bytes separately, because a formatted row may hold joined or cut data while direction,
// interface, date and time come from the record.
LogTableRecord* makeRecord(const Communication::LogRecord& record, const QByteArray& data)
{
    return new LogTableRecord(record.incoming, record.interface, record.date, record.time, data);
}

} // namespace

LogModelHandler::LogModelHandler(Communication::Encoding::IDecoder& decoder,
                                 ICsvControllerDeps& csvDeps, IFileUtilFactory& fileUtils,
                                 QObject* parent, int fetchIntervalMs)
    : QObject(parent)
    , m_csvDeps(csvDeps)
    , m_fileUtils(fileUtils)
    , m_rawModel(decoder)
    , m_formattedModel(decoder)
{
    retranslate();
    m_fetchTimer.setInterval(fetchIntervalMs);
    connect(&m_fetchTimer, &QTimer::timeout, this, &LogModelHandler::onFetchTimer);
    // Early ticks do nothing: onFetchTimer() returns until both a fetcher and a view are set.
    m_fetchTimer.start();
}

void LogModelHandler::setTableView(QTableView* view)
{
    m_view = view;
    m_view->setModel(m_formatMode ? &m_formattedModel : &m_rawModel);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->horizontalHeader()->setStretchLastSection(true);
    // Dates read in the program's language, not the system's.
    m_view->setLocale(uiLocale());
    // Direction, interface, date and time whole; the message takes the rest,
    // elided, its whole text in the cell's tool tip.
    new TableColumnsFitter(m_view, kLogMessageColumn);
    QHeaderView* rows = m_view->verticalHeader();
    rows->setMinimumSectionSize(10);
    rows->setMaximumSectionSize(100);
    rows->setDefaultSectionSize(20);
}

void LogModelHandler::setFilterWidget(Filters::FilterWidget* filters)
{
    m_filters = filters;
    connect(m_filters, &Filters::FilterWidget::visiblityChanged, this,
            &LogModelHandler::onVisiblityChanged);
    connect(m_filters, &Filters::FilterWidget::filterChanged, this,
            &LogModelHandler::onFilterChanged);
}

void LogModelHandler::start()
{
    using Filters::ColumnFilterSpec;
    // One entry per column, in the order of the Key values 0 to 4; a default spec stands for
    // interface and message.
    const QVector<ColumnFilterSpec> specs{
        ColumnFilterSpec::enumColumn(TranslationListGetter(
            {KivoLogViewTrProvider::In, KivoLogViewTrProvider::Out}, &m_trProvider)),
        ColumnFilterSpec(),
        ColumnFilterSpec::dateColumn(QStringLiteral("dd-MM-yyyy")),
        ColumnFilterSpec::timeColumn(QStringLiteral("HH:mm:ss")),
        ColumnFilterSpec(),
    };
    m_filters->setColumns(specs, TranslationListGetter({0, 1, 2, 3, 4}, &m_trProvider));
}

void LogModelHandler::setFormatMode(bool formatted)
{
    // Both models are filled in either mode, so switching loses no rows.
    m_formatMode = formatted;
    if (m_view)
        m_view->setModel(formatted ? &m_formattedModel : &m_rawModel);
}

void LogModelHandler::clearLogs()
{
    m_formattedModel.clear();
    m_rawModel.clear();
}

void LogModelHandler::retranslate()
{
    if (m_view)
        m_view->setLocale(uiLocale());
    for (int column = 0; column < CustomTableLogModel::kColumnCount; ++column) {
        const QString text = m_trProvider.translate(column);
        m_rawModel.setHeaderData(column, Qt::Horizontal, text, Qt::DisplayRole);
        m_formattedModel.setHeaderData(column, Qt::Horizontal, text, Qt::DisplayRole);
    }
}

void LogModelHandler::onFetchTimer()
{
    if (!m_fetcher || !m_view)
        return;
    QScrollBar* bar = m_view->verticalScrollBar();
    // Noted before the rows are added, since they move the maximum. A log too short to scroll has
    // 0 for both and counts as being at the bottom, so it starts to follow new rows.
    const bool atBottom = bar->value() == bar->maximum();
    const int position = bar->value();
    while (m_fetcher->hasData())
        onNewLog(m_fetcher->takeFirst());
    if (atBottom)
        m_view->scrollToBottom();
    else
        bar->setValue(position);
}

void LogModelHandler::onNewLog(const Communication::LogRecord& record)
{
    m_rawModel.addRecord(makeRecord(record, record.data));
    addFormatted(record);
}

// Rebuilds lines from pieces. With AB stored as the open last row, a record C CR LF D gives the
// row ABC CR LF and leaves D open. Rows made from joined bytes carry the newest record's date and
// time.
void LogModelHandler::addFormatted(const Communication::LogRecord& record)
{
    QByteArray joined;
    const auto* last = static_cast<const LogTableRecord*>(
        m_formattedModel.recordAt(m_formattedModel.recordCount() - 1));
    // The last row can grow only if it lacks CR LF, is below the size limit and has the same
    // direction and interface. So an outgoing record between two incoming pieces keeps them in
    // separate rows.
    const bool open = last && !last->data().endsWith(kLineEnd) && last->data().size() < kMaxOpenLineBytes
        && last->incoming() == record.incoming && last->interface() == record.interface;
    if (open) {
        // Copied before the removal, after which last must not be used.
        joined = last->data();
        m_formattedModel.removeLastRecord();
    }
    joined += record.data;

    int from = 0;
    // Searching the joined bytes finds a CR LF whose halves came in two records. end + 2 includes
    // the pair: in ABC CR LF D, end is 3 and the next line starts at 5.
    for (int end = joined.indexOf(kLineEnd); end >= 0; end = joined.indexOf(kLineEnd, from)) {
        m_formattedModel.addRecord(makeRecord(record, joined.mid(from, end + 2 - from)));
        from = end + 2;
    }
    // The open line: cut into pieces of the limit, the rest stays open.
    while (joined.size() - from >= kMaxOpenLineBytes) {
        m_formattedModel.addRecord(makeRecord(record, joined.mid(from, kMaxOpenLineBytes)));
        from += kMaxOpenLineBytes;
    }
    if (from < joined.size())
        m_formattedModel.addRecord(makeRecord(record, joined.mid(from)));
}

void LogModelHandler::onVisiblityChanged()
{
    if (!m_filters || !m_view)
        return;
    const QSet<int>& shown = m_filters->columnStates();
    for (int column = 0; column < m_rawModel.columnCount(); ++column)
        m_view->setColumnHidden(column, !shown.contains(column));
}

void LogModelHandler::onFilterChanged(int column)
{
    if (!m_filters)
        return;
    // Both models, so that the filter still holds after a change of mode.
    m_formattedModel.setColumnFilter(column, m_filters->filterOfColumn(column));
    m_rawModel.setColumnFilter(column, m_filters->filterOfColumn(column));
}

void LogModelHandler::saveFormatted()
{
    QSet<int> shown;
    if (m_filters)
        shown = m_filters->columnStates();
    else
        for (int column = 0; column < CustomTableLogModel::kColumnCount; ++column)
            shown.insert(column);
    // The formatted model is exported even while the view shows the raw one.
    const DataGetter getter(m_formattedModel, shown);
    const CSV::SavingContext context = m_csvDeps.savingContext();
    Logging::CSV::LineIterator rows(context.settings.isDotDecimal(), getter);
    // Interface texts and commands hold commas and other separators: quoted,
    // every row reads back into the cells shown.
    CSV::QuotingLineIterator lines(rows, context.settings.columnSeparator());
    CSV::exportLines(context, lines, QString::fromLatin1(kFormattedKey), false, {});
}

void LogModelHandler::saveRaw()
{
    // Joins the bytes of incoming records only, without marks, direction or time; what the record
    // limit has dropped is no longer there.
    const auto producer = [this] {
        QByteArray bytes;
        for (int i = 0; i < m_rawModel.recordCount(); ++i) {
            const auto* record = static_cast<const LogTableRecord*>(m_rawModel.recordAt(i));
            if (record->incoming())
                bytes += record->data();
        }
        return bytes;
    };
    writeWholeFile(m_fileUtils, QString::fromLatin1(kRawKey), FileTypes::Txt, producer, false);
}

} // namespace Common

#include "moc_LogModelHandler.cpp"
