/*
 * Turns a report template and the values of a data manager into pages, working in template units
 * with y growing downwards. render(), paginate() and paintPage() each call start() and then
 * layPage(), which sets the page headers, the bands from a ReportPageStart on, and the page
 * footers. Whether m_painter is set decides if a pass draws or just measures; the steps that place
 * bands and rows are the same either way. The layout methods share m_page, m_y, m_bodyTop and
 * m_bodyBottom, so one renderer can run one pass at a time.
 */
#include "common/data/reports/ReportRenderer.h"

#include "common/data/reports/ReportDataManager.h"
#include "common/data/reports/ReportTemplate.h"
#include "common/data/values/CellNumberText.h"
#include "common/shell/translation/UiLocale.h"

#include <QAbstractItemModel>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace Common::Reports {

namespace {

constexpr double kUnitsPerInch = 254; // units of 0.1 mm
// Slack for comparing sums of fractional heights, so that rounding does not push a band that fits
// exactly to the next page.
constexpr double kEpsilon = 1e-6;
// Dots of the measuring image per template unit: 1200 / 254 is about 4.72, so an item 500 units
// wide is measured as about 2362 dots.
constexpr double kLayoutScale = ReportRenderer::kLayoutDpi / kUnitsPerInch;
// Rows between two calls of the progress: far below a millisecond of work.
constexpr qint64 kRowsPerProgress = 64;

// Columns by header name, without regard to case: the user-role header first,
// the display text where a column has none.
QHash<QString, int> columnsOf(const QAbstractItemModel& model)
{
    // A name stays with the first column that took it. Since the user-role pass runs first, a
    // display text cannot take over a name found there. Keys are case folded, and lookups must
    // fold theirs too.
    QHash<QString, int> columns;
    for (int role : {int(Qt::UserRole), int(Qt::DisplayRole)}) {
        for (int c = 0; c < model.columnCount(); ++c) {
            const QString name = model.headerData(c, Qt::Horizontal, role).toString().toCaseFolded();
            if (!name.isEmpty() && !columns.contains(name))
                columns.insert(name, c);
        }
    }
    return columns;
}

// Adds the declared heights, without stretching. start() and endPage() both rely on this sum, so
// the room kept free is where the footers are drawn.
double pageFooterHeight(const ReportTemplate& report)
{
    double height = 0;
    for (const ReportBand& band : report.bands) {
        if (band.kind == ReportBand::PageFooter)
            height += band.height;
    }
    return height;
}

// A value of another type gives a null image, which the callers take as no picture.
QImage pictureOf(const QVariant& value)
{
    if (value.userType() == QMetaType::QImage)
        return value.value<QImage>();
    if (value.userType() == QMetaType::QPixmap)
        return value.value<QPixmap>().toImage();
    return QImage();
}

} // namespace

// Both arguments are kept by reference and must outlive the renderer. The one-pixel image is never
// drawn on; it just gives the font metrics their resolution.
ReportRenderer::ReportRenderer(const ReportTemplate& report, const ReportDataManager& data)
    : m_report(report)
    , m_data(data)
    , m_measure(1, 1, QImage::Format_Mono)
{
    const int dotsPerMetre = qRound(kLayoutDpi / 0.0254);
    m_measure.setDotsPerMeterX(dotsPerMetre);
    m_measure.setDotsPerMeterY(dotsPerMetre);
}

// Two data bands with the same source count its rows twice, as layRows() goes through them once
// for each band. A band without a model counts as zero.
qint64 ReportRenderer::rowTotal() const
{
    qint64 rows = 0;
    for (const ReportBand& band : m_report.bands) {
        const QAbstractItemModel* model = band.kind == ReportBand::Data ? m_data.model(band.source) : nullptr;
        rows += model ? std::max(0, model->rowCount()) : 0;
    }
    return rows;
}

void ReportRenderer::start(const Progress& progress)
{
    // With the default page, a bottom margin of 100 and footers of 50, the body ends at 2970 - 100
    // - 50 = 2820.
    m_bodyBottom = m_report.page.height() - m_report.margins.bottom() - pageFooterHeight(m_report);
    m_page = 0;
    m_progress = progress;
    m_rowsDone = 0;
    m_stopped = false;
}

int ReportRenderer::render(QPagedPaintDevice& device, const Progress& progress)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    start(progress);
    m_painter = &painter;
    m_scale = device.logicalDpiX() / kUnitsPerInch;
    ReportPageStart at;
    for (bool more = true; more;) {
        // A device that has just begun already has its first page, so a new one is asked for only
        // from the second on.
        if (m_page > 0)
            device.newPage();
        // Counted before the page is laid out, because resolve() prints m_page as the page number.
        ++m_page;
        more = layPage(at);
    }
    painter.end();
    // The painter is local to this call; a pointer left behind would dangle, and drawBand() would
    // use it.
    m_painter = nullptr;
    m_progress = nullptr;
    return m_stopped ? 0 : m_page;
}

QVector<ReportPageStart> ReportRenderer::paginate(const Progress& progress)
{
    start(progress);
    // Without a painter drawBand() returns at once, while m_y still moves on by the same heights
    // as when painting.
    m_painter = nullptr;
    QVector<ReportPageStart> pages;
    ReportPageStart at;
    for (bool more = true; more;) {
        // Stored before layPage() moves `at` on to the following page. Even a template without
        // bands gives one page.
        pages.append(at);
        ++m_page;
        more = layPage(at);
    }
    m_progress = nullptr;
    if (m_stopped)
        return {};
    pages.squeeze();
    return pages;
}

void ReportRenderer::paintPage(QPainter& painter, const ReportPageStart& from, int number)
{
    // An empty progress cannot stop the page halfway.
    start(Progress());
    m_painter = &painter;
    m_scale = painter.device()->logicalDpiX() / kUnitsPerInch;
    m_page = number;
    // A copy, since layPage() moves its argument and the caller's list of page starts has to stay
    // as it is.
    ReportPageStart at = from;
    layPage(at);
    m_painter = nullptr;
}

bool ReportRenderer::layPage(ReportPageStart& at)
{
    beginPage();
    bool ended = true;
    // Leaving by break keeps at.band and at.row where the next page must resume; moving on to the
    // next band resets the row to 0.
    for (; at.band < m_report.bands.size() && !m_stopped; ++at.band, at.row = 0) {
        const ReportBand& band = m_report.bands.at(at.band);
        if (band.kind == ReportBand::DataHeader) {
            // The header is only remembered here. layRows() draws it above the first row on each
            // page, so it is repeated after a page break and not printed at all when the band has
            // no rows.
            at.header = at.band;
        } else if (band.kind == ReportBand::Data) {
            if (!layRows(band, at)) {
                ended = false;
                break;
            }
            // The header belongs to the data band just finished and must not appear over a later
            // one.
            at.header = -1;
        } else if (band.kind == ReportBand::ReportHeader || band.kind == ReportBand::ReportFooter) {
            // A section whose values are not printed takes no room: else an
            // unprinted summary that misses the last page gets one of its own.
            if (isBlank(band))
                continue;
            const double height = bandHeight(band, Row());
            if (!roomFor(height)) {
                ended = false;
                break;
            }
            drawBand(band, m_report.margins.left(), m_y, Row());
            m_y += height;
        }
    }
    endPage();
    return !ended && !m_stopped;
}

bool ReportRenderer::advanceRow()
{
    ++m_rowsDone;
    // With 100 rows the progress is called once, at row 64; the remainder is not reported. A stop
    // is noticed only at such a call.
    if (m_progress && m_rowsDone % kRowsPerProgress == 0 && !m_progress(m_rowsDone))
        m_stopped = true;
    return !m_stopped;
}

void ReportRenderer::beginPage()
{
    m_y = m_report.margins.top();
    for (const ReportBand& band : m_report.bands) {
        if (band.kind != ReportBand::PageHeader)
            continue;
        const double height = bandHeight(band, Row());
        drawBand(band, m_report.margins.left(), m_y, Row());
        m_y += height;
    }
    // Page headers may have stretched, so the top of the body is known only now. roomFor()
    // compares m_y with it to tell whether the page is still empty.
    m_bodyTop = m_y;
}

void ReportRenderer::endPage()
{
    // Footers stand at a fixed place above the bottom margin, however far down the body reached.
    double y = m_report.page.height() - m_report.margins.bottom() - pageFooterHeight(m_report);
    for (const ReportBand& band : m_report.bands) {
        if (band.kind != ReportBand::PageFooter)
            continue;
        drawBand(band, m_report.margins.left(), y, Row());
        y += band.height;
    }
}

bool ReportRenderer::fits(double height) const
{
    return m_y + height <= m_bodyBottom + kEpsilon;
}

bool ReportRenderer::roomFor(double height) const
{
    return fits(height) || m_y <= m_bodyTop + kEpsilon;
}

bool ReportRenderer::layRows(const ReportBand& band, ReportPageStart& at)
{
    const QAbstractItemModel* model = m_data.model(band.source);
    const int rows = model ? model->rowCount() : 0;
    // Covers a missing model as well; returning before anything is drawn keeps the header off the
    // page.
    if (at.row >= rows)
        return true;
    const QHash<QString, int> columns = columnsOf(*model);
    const ReportBand* header = at.header >= 0 ? &m_report.bands.at(at.header) : nullptr;
    const Row first{model, 0, &columns};
    if (band.columns > 1)
        return layColumns(band, header, first, rows, at);
    const double headerHeight = header ? bandHeight(*header, Row()) : 0;
    for (bool top = true; at.row < rows; ++at.row, top = false) {
        const Row row{model, at.row, &columns};
        const double height = bandHeight(band, row);
        if (top) {
            // At the start of a band this asks for the header and up to kFirstLines rows: a header
            // of 60 and rows of 50 need 60 + 3 * 50 = 210. On later pages the header and one row
            // are enough.
            double needed = headerHeight + height;
            for (int next = 1; at.row == 0 && next < std::min(rows, kFirstLines); ++next)
                needed += bandHeight(band, Row{model, next, &columns});
            if (!roomFor(needed))
                return false;
            if (header) {
                drawBand(*header, m_report.margins.left(), m_y, Row());
                m_y += headerHeight;
            }
        } else if (!fits(height)) {
            // at.row still names this row, so it opens the next page. There it is the top row and
            // roomFor() lets it through even if it is taller than the page.
            return false;
        }
        if (!advanceRow())
            return false;
        drawBand(band, m_report.margins.left(), m_y, row);
        m_y += height;
    }
    return true;
}

// Fills the columns of a page top to bottom, one after the other; the last
// page shares its rows evenly between the columns. Rows keep the band's height.
bool ReportRenderer::layColumns(const ReportBand& band, const ReportBand* header, const Row& first, int rows,
                                ReportPageStart& at)
{
    const double headerHeight = header ? bandHeight(*header, Row()) : 0;
    // At least one unit, as the height is a divisor below and a band may have a height of 0.
    const double rowHeight = std::max(band.height, 1.0);
    // Lines are rows divided by columns, rounded up: 4 rows in 3 columns make 2 lines, and 20 rows
    // make 7, cut to kFirstLines.
    const int lines = at.row == 0 ? std::min(kFirstLines, (rows + band.columns - 1) / band.columns) : 1;
    if (!roomFor(headerHeight + lines * rowHeight))
        return false;
    if (header) {
        drawBand(*header, m_report.margins.left(), m_y, Row());
        m_y += headerHeight;
    }
    const double columnWidth =
        (m_report.page.width() - m_report.margins.left() - m_report.margins.right()) / band.columns;
    // At least one row per column, so each page takes some rows and the layout moves on even when
    // the room is too small.
    const int perColumn = std::max(1, int(std::floor((m_bodyBottom - m_y + kEpsilon) / rowHeight)));
    const int onPage = std::min(rows - at.row, perColumn * band.columns);
    const int down = (onPage + band.columns - 1) / band.columns;
    for (int i = 0; i < onPage; ++i) {
        if (!advanceRow())
            return false;
        const Row row{first.model, at.row + i, first.columns};
        drawBand(band, m_report.margins.left() + (i / down) * columnWidth, m_y + (i % down) * rowHeight, row);
    }
    // The first column is the longest, so the next band starts below it.
    m_y += down * rowHeight;
    at.row += onPage;
    return at.row >= rows;
}

// Fields resolve to nothing without a row, but literal text and page numbers count as content, so
// a section with a fixed label is printed even when its variables are empty.
bool ReportRenderer::isBlank(const ReportBand& band) const
{
    for (const ReportItem& item : band.items) {
        if (item.kind == ReportItem::Line)
            return false;
        if (item.kind == ReportItem::Image && !pictureOf(m_data.variable(item.variable)).isNull())
            return false;
        if (item.kind == ReportItem::Text && !resolve(item, Row()).isEmpty())
            return false;
    }
    return true;
}

// Only stretching text can raise the height: an item at y 10 whose text needs 120 makes a band of
// 50 grow to 130.
double ReportRenderer::bandHeight(const ReportBand& band, const Row& row) const
{
    double height = band.height;
    for (const ReportItem& item : band.items) {
        if (item.kind == ReportItem::Text && item.stretch)
            height = std::max(height, item.rect.y() + itemHeight(item, resolve(item, row)));
    }
    return height;
}

double ReportRenderer::itemHeight(const ReportItem& item, const QString& text) const
{
    if (!item.stretch || text.isEmpty())
        return item.rect.height();
    const QFontMetricsF metrics(item.font, &m_measure);
    // The huge height leaves the width as the only limit, so the text wraps as it will in the item
    // and its full height is measured.
    const QRectF bounds(0, 0, item.rect.width() * kLayoutScale, 1e9);
    const double needed = metrics.boundingRect(bounds, item.flags, text).height() / kLayoutScale;
    return std::max(item.rect.height(), needed);
}

void ReportRenderer::drawBand(const ReportBand& band, double x, double y, const Row& row)
{
    if (!m_painter)
        return;
    for (const ReportItem& item : band.items)
        drawItem(item, x, y, row);
}

void ReportRenderer::drawItem(const ReportItem& item, double x, double y, const Row& row)
{
    switch (item.kind) {
    case ReportItem::Text: {
        // fitted() returns stretching text unchanged, so the height found here agrees with the one
        // bandHeight() reserved.
        const QString text = fitted(item, row, resolve(item, row));
        if (text.isEmpty())
            return;
        QRectF rect = item.rect.translated(x, y);
        rect.setHeight(itemHeight(item, text));
        m_painter->setFont(item.font);
        m_painter->setPen(Qt::black);
        m_painter->drawText(toDevice(rect), item.flags, text);
        return;
    }
    case ReportItem::Image: {
        const QImage picture = pictureOf(m_data.variable(item.variable));
        if (picture.isNull())
            return;
        const QRectF box = toDevice(item.rect.translated(x, y));
        QSizeF size = picture.size();
        // The picture keeps its proportions and is centred: 400 by 200 in a square box of 100
        // becomes 100 by 50, with 25 free above and below.
        size.scale(box.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), size);
        target.moveCenter(box.center());
        m_painter->drawImage(target, picture);
        return;
    }
    case ReportItem::Line: {
        m_painter->setPen(QPen(Qt::black, item.penWidth * m_scale));
        const QLineF line = item.line.translated(x, y);
        m_painter->drawLine(QLineF(line.p1() * m_scale, line.p2() * m_scale));
        return;
    }
    }
}

QString ReportRenderer::resolve(const ReportItem& item, const Row& row) const
{
    QString text;
    for (const ReportTextPart& part : item.parts) {
        switch (part.kind) {
        case ReportTextPart::Literal:
            text += part.text;
            break;
        case ReportTextPart::Variable:
            text += m_data.variable(part.text).toString();
            break;
        case ReportTextPart::Field:
            if (row.model && row.columns) {
                // Folded like the keys of columnsOf(). An unknown field adds nothing to the text.
                const int column = row.columns->value(part.text.toCaseFolded(), -1);
                if (column >= 0)
                    text += row.model->data(row.model->index(row.row, column)).toString();
            }
            break;
        case ReportTextPart::PageNumber:
            text += QString::number(m_page);
            break;
        }
    }
    return text;
}

// A field alone in an item of one line that reads as a number and does not
// fit is shortened as the tables shorten theirs: to as many significant
// digits as fit, its sign and exponent whole. The number comes whole from the
// cell's tool tip where the table keeps it there.
QString ReportRenderer::fitted(const ReportItem& item, const Row& row, const QString& text)
{
    if (item.stretch || item.parts.size() != 1 || item.parts.constFirst().kind != ReportTextPart::Field
        || !row.model || text.isEmpty() || fitsWidth(item, text))
        return text;
    // The text is not empty, so resolve() has already found this column.
    const int column = row.columns->value(item.parts.constFirst().text.toCaseFolded(), -1);
    // Cells write their numbers in the program's language, as the page does.
    const QLocale locale = uiLocale();
    bool number = false;
    double value = locale.toDouble(row.model->data(row.model->index(row.row, column), Qt::ToolTipRole).toString(),
                                   &number);
    // Without a number in the tool tip, the displayed text is the source, with whatever digits it
    // still has.
    if (!number)
        value = locale.toDouble(text.trimmed(), &number);
    if (!number || !std::isfinite(value))
        return text;
    QString shorter = text;
    // The limit falls by one at each try, from 7 to 1 for a text of 8 characters. If none fits,
    // the last try is returned.
    for (int longest = int(text.size()) - 1; longest > 0; --longest) {
        shorter = cellNumberText(value, QLocale::FloatingPointShortest, longest, locale);
        if (fitsWidth(item, shorter))
            break;
    }
    return shorter;
}

bool ReportRenderer::fitsWidth(const ReportItem& item, const QString& text)
{
    // Metrics are cached by the item's address, so the template's items must not move or change
    // font during the renderer's life.
    auto metrics = m_metrics.find(&item);
    if (metrics == m_metrics.end())
        metrics = m_metrics.emplace(&item, QFontMetricsF(item.font, &m_measure)).first;
    const double width = item.rect.width() * kLayoutScale + kEpsilon;
    // Most cells are far shorter than their item: no need to lay them out.
    return text.size() * metrics->second.maxWidth() <= width || metrics->second.horizontalAdvance(text) <= width;
}

QRectF ReportRenderer::toDevice(const QRectF& rect) const
{
    return QRectF(rect.topLeft() * m_scale, rect.size() * m_scale);
}

} // namespace Common::Reports
