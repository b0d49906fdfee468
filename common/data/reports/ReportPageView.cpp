/*
 * Shows report pages in a vertical stack, deriving every position from the zoom, the page size and
 * the scroll bars instead of storing it. New pages, a resize and the zoom commands all go through
 * setZoom(), which settles the scale, drops images drawn at another one, resets the scroll ranges
 * and returns to the top of the current page. paintEvent() then draws the visible pages through
 * pageImage(), which fills the cache, and evicts those far from view.
 */
#include "common/data/reports/ReportPageView.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace Common::Reports {

namespace {

constexpr int kGap = 12;
constexpr int kFocusWidth = 2;
// Units of 0.1 mm in an inch.
constexpr double kPageUnitsPerInch = 254;
constexpr double kMinZoom = 0.05;
// Bounds the memory of a kept page: at 2, a page of 2100 x 2970 units takes 4200 x 5940 pixels of
// 4 bytes, about 100 MB.
constexpr double kMaxZoom = 2;

} // namespace

ReportPageView::ReportPageView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

void ReportPageView::setPages(int count, const QSizeF& pageSize, PagePainter painter)
{
    m_count = std::max(0, count);
    m_pageSize = pageSize;
    m_painter = std::move(painter);
    // Images are kept by page index alone, so those of the previous report would pass for the new
    // one's.
    m_kept.clear();
    setZoom(m_zoom, m_fitWidth);
    setCurrentPage(1);
    // Needed for a count of 0, where setCurrentPage() returns without a signal.
    emit pageChanged();
}

QSize ReportPageView::pagePixels() const
{
    // At least one pixel each way, so the image is never null; 2100 x 2970 units at zoom 0.4 give
    // 840 x 1188.
    return QSize(std::max(1, int(std::lround(m_pageSize.width() * m_zoom))),
                 std::max(1, int(std::lround(m_pageSize.height() * m_zoom))));
}

int ReportPageView::pageTop(int page) const
{
    // Takes the page from 0: with pages 1188 pixels high, the tops lie at 12, 1212, 2412.
    return kGap + page * (pagePixels().height() + kGap);
}

int ReportPageView::currentPage() const
{
    if (m_count == 0)
        return 0;
    const int step = pagePixels().height() + kGap;
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    int best = std::clamp(top / step, 0, m_count - 1);
    int bestShown = -1;
    for (int page = best; page < m_count && pageTop(page) < bottom; ++page) {
        const int shown = std::min(bottom, pageTop(page) + pagePixels().height()) - std::max(top, pageTop(page));
        // On a tie the earlier page stays. With pages 1188 high, top 900 and bottom 1700, the
        // first page shows 300 pixels and the second 488, so the result is page 2.
        if (shown > bestShown) {
            best = page;
            bestShown = shown;
        }
    }
    return best + 1;
}

void ReportPageView::setCurrentPage(int page)
{
    if (m_count == 0)
        return;
    page = std::clamp(page, 1, m_count);
    verticalScrollBar()->setValue(pageTop(page - 1) - kGap);
    viewport()->update();
    // Emitted here too, since scrollContentsBy() does not run when the scroll value stays the
    // same.
    emit pageChanged();
}

void ReportPageView::zoomIn()
{
    setZoom(m_zoom * kZoomStep, false);
}

void ReportPageView::zoomOut()
{
    setZoom(m_zoom / kZoomStep, false);
}

void ReportPageView::fitToWidth()
{
    setZoom(m_zoom, true);
}

void ReportPageView::setZoom(double zoom, bool fit)
{
    // Read before the zoom changes, because the scroll value only makes sense with the old page
    // height.
    const int page = currentPage();
    m_fitWidth = fit;
    // The given zoom is ignored here: a viewport 864 wide and a page of 2100 units give (864 - 24)
    // / 2100 = 0.4.
    if (fit && m_pageSize.width() > 0)
        zoom = double(viewport()->width() - 2 * kGap) / m_pageSize.width();
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom != m_zoom) {
        m_zoom = zoom;
        m_kept.clear();
    }
    updateScrollBars();
    if (page > 0)
        verticalScrollBar()->setValue(pageTop(page - 1) - kGap);
    viewport()->update();
}

void ReportPageView::updateScrollBars()
{
    const QSize page = pagePixels();
    const int width = page.width() + 2 * kGap;
    const int height = m_count * (page.height() + kGap) + kGap;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(1, page.height() / 20));
    horizontalScrollBar()->setSingleStep(std::max(1, page.width() / 20));
}

const QImage& ReportPageView::pageImage(int page)
{
    const QSize size = pagePixels();
    auto kept = m_kept.find(page);
    if (kept != m_kept.end() && kept->size() == size)
        return *kept;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // The page is laid out at the resolution of the PDF and scaled to the
    // screen, so its text breaks as it does in print.
    const int dotsPerMetre = qRound(kPaintDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    if (m_painter) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The painter function works in dots at kPaintDpi: 2100 units are about 9921 dots, so an
        // image 840 wide needs a scale near 0.085.
        const double scale = size.width() / (m_pageSize.width() * kPaintDpi / kPageUnitsPerInch);
        painter.scale(scale, scale);
        m_painter(painter, page);
    }
    // The reference points into the cache and holds only until the entry is removed, so
    // paintEvent() draws it before evicting.
    return *m_kept.insert(page, image);
}

void ReportPageView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(viewport());
    const QSize page = pagePixels();
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    const int step = page.height() + kGap;
    const int width = page.width() + 2 * kGap;
    // Centred when the page and its gaps fit the viewport, otherwise moved by the horizontal
    // scroll bar.
    const int left = width < viewport()->width() ? (viewport()->width() - page.width()) / 2
                                                 : kGap - horizontalScrollBar()->value();
    int first = m_count;
    int last = -1;
    for (int index = std::max(0, (top - kGap) / step); index < m_count && pageTop(index) < bottom; ++index) {
        if (pageTop(index) + page.height() <= top)
            continue;
        first = std::min(first, index);
        last = index;
        const QRect target(left, pageTop(index) - top, page.width(), page.height());
        painter.drawImage(target, pageImage(index));
        painter.setPen(palette().color(QPalette::Shadow));
        // The outline runs one pixel outside the page, covering none of its content.
        painter.drawRect(target.adjusted(-1, -1, 0, 0));
    }
    // Only the pages near those in view stay drawn.
    for (auto kept = m_kept.begin(); kept != m_kept.end();) {
        // With pages 4 to 5 in view, 2 to 7 are kept.
        if (kept.key() < first - kKeptAround || kept.key() > last + kKeptAround)
            kept = m_kept.erase(kept);
        else
            ++kept;
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusWidth));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the pen width, as the pen straddles the edge and would otherwise be
        // clipped.
        painter.drawRect(QRectF(viewport()->rect()).adjusted(kFocusWidth / 2.0, kFocusWidth / 2.0,
                                                              -kFocusWidth / 2.0, -kFocusWidth / 2.0));
    }
}

void ReportPageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    setZoom(m_zoom, m_fitWidth);
}

void ReportPageView::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dx)
    Q_UNUSED(dy)
    viewport()->update();
    emit pageChanged();
}

void ReportPageView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ReportPageView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

} // namespace Common::Reports

#include "moc_ReportPageView.cpp"
