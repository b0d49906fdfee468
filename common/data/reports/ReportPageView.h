#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QMap>

#include <functional>

namespace Common::Reports {

// The pages of a report one under the other, each drawn only when it comes
// into view and kept while it stays near it, so a report of any length costs
// the memory of the few pages around the ones shown. The pages are drawn by
// a function given the page (from 0) and a painter over the whole page at
// `paintDpi`, which may be scaled further.
class ReportPageView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    using PagePainter = std::function<void(QPainter& painter, int page)>;

    static constexpr int kPaintDpi = 1200;
    // Pages either side of those in view that stay drawn.
    static constexpr int kKeptAround = 2;
    static constexpr double kZoomStep = 1.25;

    explicit ReportPageView(QWidget* parent = nullptr);

    // Pages of `pageSize` (in units of 0.1 mm); shows the first.
    void setPages(int count, const QSizeF& pageSize, PagePainter painter);
    int pageCount() const { return m_count; }
    // The page (from 1) that takes the most of the view; 0 without pages.
    int currentPage() const;
    void setCurrentPage(int page);

    void zoomIn();
    void zoomOut();
    void fitToWidth();
    // Screen pixels a unit of 0.1 mm.
    double zoom() const { return m_zoom; }
    // The pages drawn and kept now.
    int keptPages() const { return m_kept.size(); }

signals:
    // The current page or the number of pages changed.
    void pageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QSize pagePixels() const;
    int pageTop(int page) const;
    void setZoom(double zoom, bool fit);
    void updateScrollBars();
    const QImage& pageImage(int page);

    int m_count = 0;
    QSizeF m_pageSize;
    PagePainter m_painter;
    double m_zoom = 0.4;
    bool m_fitWidth = true;
    QMap<int, QImage> m_kept;
};

} // namespace Common::Reports
