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
constexpr double kEpsilon = 1e-6;
// Rows between two calls of the progress: far below a millisecond of work.
constexpr qint64 kRowsPerProgress = 64;

// Columns by header name, without regard to case: the user-role header first,
// the display text where a column has none.
QHash<QString, int> columnsOf(const QAbstractItemModel& model)
{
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

double pageFooterHeight(const ReportTemplate& report)
{
    double height = 0;
    for (const ReportBand& band : report.bands) {
        if (band.kind == ReportBand::PageFooter)
            height += band.height;
    }
    return height;
}

QImage pictureOf(const QVariant& value)
{
    if (value.userType() == QMetaType::QImage)
        return value.value<QImage>();
    if (value.userType() == QMetaType::QPixmap)
        return value.value<QPixmap>().toImage();
    return QImage();
}

} // namespace

ReportRenderer::ReportRenderer(const ReportTemplate& report, const ReportDataManager& data)
    : m_report(report)
    , m_data(data)
{
}

qint64 ReportRenderer::rowTotal() const
{
    qint64 rows = 0;
    for (const ReportBand& band : m_report.bands) {
        const QAbstractItemModel* model = band.kind == ReportBand::Data ? m_data.model(band.source) : nullptr;
        rows += model ? std::max(0, model->rowCount()) : 0;
    }
    return rows;
}

int ReportRenderer::render(QPagedPaintDevice& device, const Progress& progress)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    m_device = &device;
    m_painter = &painter;
    m_scale = device.logicalDpiX() / kUnitsPerInch;
    m_bodyBottom = m_report.page.height() - m_report.margins.bottom() - pageFooterHeight(m_report);
    m_page = 0;
    m_progress = progress;
    m_rowsDone = 0;
    m_stopped = false;
    m_metrics.clear();

    beginPage();
    const ReportBand* header = nullptr;
    for (const ReportBand& band : m_report.bands) {
        if (m_stopped)
            break;
        switch (band.kind) {
        case ReportBand::PageHeader:
        case ReportBand::PageFooter:
            break;
        case ReportBand::DataHeader:
            header = &band;
            break;
        case ReportBand::Data:
            printData(band, header);
            header = nullptr;
            break;
        case ReportBand::ReportHeader:
        case ReportBand::ReportFooter:
            printBand(band);
            break;
        }
    }
    endPage();
    painter.end();
    m_painter = nullptr;
    m_device = nullptr;
    m_progress = nullptr;
    return m_stopped ? 0 : m_page;
}

bool ReportRenderer::advanceRow()
{
    ++m_rowsDone;
    if (m_progress && m_rowsDone % kRowsPerProgress == 0 && !m_progress(m_rowsDone))
        m_stopped = true;
    return !m_stopped;
}

void ReportRenderer::beginPage()
{
    ++m_page;
    m_y = m_report.margins.top();
    for (const ReportBand& band : m_report.bands) {
        if (band.kind != ReportBand::PageHeader)
            continue;
        const double height = bandHeight(band, Row());
        drawBand(band, m_report.margins.left(), m_y, Row());
        m_y += height;
    }
    m_bodyTop = m_y;
}

void ReportRenderer::endPage()
{
    double y = m_report.page.height() - m_report.margins.bottom() - pageFooterHeight(m_report);
    for (const ReportBand& band : m_report.bands) {
        if (band.kind != ReportBand::PageFooter)
            continue;
        drawBand(band, m_report.margins.left(), y, Row());
        y += band.height;
    }
}

void ReportRenderer::newPage()
{
    endPage();
    m_device->newPage();
    beginPage();
}

bool ReportRenderer::fits(double height) const
{
    return m_y + height <= m_bodyBottom + kEpsilon;
}

void ReportRenderer::makeRoom(double height)
{
    // A band taller than an empty page is printed there and cut off, rather
    // than pushed from page to page for ever.
    if (!fits(height) && m_y > m_bodyTop + kEpsilon)
        newPage();
}

void ReportRenderer::printBand(const ReportBand& band)
{
    const double height = bandHeight(band, Row());
    makeRoom(height);
    drawBand(band, m_report.margins.left(), m_y, Row());
    m_y += height;
}

void ReportRenderer::printData(const ReportBand& band, const ReportBand* header)
{
    const QAbstractItemModel* model = m_data.model(band.source);
    const int rows = model ? model->rowCount() : 0;
    if (rows <= 0)
        return;
    const QHash<QString, int> columns = columnsOf(*model);
    const Row first{model, 0, &columns};
    if (band.columns > 1) {
        printColumns(band, header, first, rows);
        return;
    }
    const double headerHeight = header ? bandHeight(*header, Row()) : 0;
    for (int r = 0; r < rows && advanceRow(); ++r) {
        const Row row{model, r, &columns};
        const double height = bandHeight(band, row);
        if (r == 0 || !fits(height)) {
            makeRoom(headerHeight + height);
            if (header) {
                drawBand(*header, m_report.margins.left(), m_y, Row());
                m_y += headerHeight;
            }
        }
        drawBand(band, m_report.margins.left(), m_y, row);
        m_y += height;
    }
}

// Fills the columns of a page top to bottom, one after the other; the last
// page shares its rows evenly between the columns. Rows keep the band's height.
void ReportRenderer::printColumns(const ReportBand& band, const ReportBand* header, const Row& first,
                                  int rows)
{
    const double headerHeight = header ? bandHeight(*header, Row()) : 0;
    const double rowHeight = std::max(band.height, 1.0);
    const double columnWidth =
        (m_report.page.width() - m_report.margins.left() - m_report.margins.right()) / band.columns;
    int done = 0;
    while (done < rows && !m_stopped) {
        if (done > 0)
            newPage();
        makeRoom(headerHeight + rowHeight);
        if (header) {
            drawBand(*header, m_report.margins.left(), m_y, Row());
            m_y += headerHeight;
        }
        const int perColumn = std::max(1, int(std::floor((m_bodyBottom - m_y + kEpsilon) / rowHeight)));
        const int onPage = std::min(rows - done, perColumn * band.columns);
        const int down = (onPage + band.columns - 1) / band.columns;
        for (int i = 0; i < onPage && advanceRow(); ++i) {
            const Row row{first.model, done + i, first.columns};
            drawBand(band, m_report.margins.left() + (i / down) * columnWidth, m_y + (i % down) * rowHeight, row);
        }
        m_y += down * rowHeight;
        done += onPage;
    }
}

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
    const QFontMetricsF metrics(item.font, m_device);
    const QRectF bounds(0, 0, item.rect.width() * m_scale, 1e9);
    const double needed = metrics.boundingRect(bounds, item.flags, text).height() / m_scale;
    return std::max(item.rect.height(), needed);
}

void ReportRenderer::drawBand(const ReportBand& band, double x, double y, const Row& row)
{
    for (const ReportItem& item : band.items)
        drawItem(item, x, y, row);
}

void ReportRenderer::drawItem(const ReportItem& item, double x, double y, const Row& row)
{
    switch (item.kind) {
    case ReportItem::Text: {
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
    const int column = row.columns->value(item.parts.constFirst().text.toCaseFolded(), -1);
    // Cells write their numbers in the program's language, as the page does.
    const QLocale locale = uiLocale();
    bool number = false;
    double value = locale.toDouble(row.model->data(row.model->index(row.row, column), Qt::ToolTipRole).toString(),
                                   &number);
    if (!number)
        value = locale.toDouble(text.trimmed(), &number);
    if (!number || !std::isfinite(value))
        return text;
    QString shorter = text;
    for (int longest = int(text.size()) - 1; longest > 0; --longest) {
        shorter = cellNumberText(value, QLocale::FloatingPointShortest, longest, locale);
        if (fitsWidth(item, shorter))
            break;
    }
    return shorter;
}

bool ReportRenderer::fitsWidth(const ReportItem& item, const QString& text)
{
    auto metrics = m_metrics.find(&item);
    if (metrics == m_metrics.end())
        metrics = m_metrics.emplace(&item, QFontMetricsF(item.font, m_device)).first;
    const double width = item.rect.width() * m_scale + kEpsilon;
    // Most cells are far shorter than their item: no need to lay them out.
    return text.size() * metrics->second.maxWidth() <= width || metrics->second.horizontalAdvance(text) <= width;
}

QRectF ReportRenderer::toDevice(const QRectF& rect) const
{
    return QRectF(rect.topLeft() * m_scale, rect.size() * m_scale);
}

} // namespace Common::Reports
