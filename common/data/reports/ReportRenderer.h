#pragma once

#include "common/data/reports/ReportPageStart.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QVector>

#include <functional>
#include <unordered_map>

class QAbstractItemModel;
class QPagedPaintDevice;
class QPainter;

namespace Common::Reports {

class ReportDataManager;
struct ReportBand;
struct ReportItem;
struct ReportTemplate;

// Lays a template out page by page while it paints, so the work grows with
// the rows and nothing of a page is kept once it is painted. Text is measured
// at one resolution whatever the device, so a page breaks where it breaks in
// the PDF on every device, and any page can be painted alone from where the
// layout says it starts.
class ReportRenderer
{
public:
    // Told the rows printed so far every few rows; false stops the report.
    using Progress = std::function<bool(qint64 rows)>;

    // The resolution text is measured at, that of the PDF writer.
    static constexpr int kLayoutDpi = 1200;
    // A data band starts on a new page unless its header and this many lines
    // of its rows fit where it would start: no table begins with a row or two
    // at the foot of a page.
    static constexpr int kFirstLines = 3;

    ReportRenderer(const ReportTemplate& report, const ReportDataManager& data);

    // The rows of every data band, for a progress of render().
    qint64 rowTotal() const;

    // Paints on a device set to the template's page with no margins. Returns
    // the number of pages, or 0 when painting could not start or the
    // progress stopped it.
    int render(QPagedPaintDevice& device, const Progress& progress = Progress());

    // Lays the report out without painting: where each page starts, a few
    // bytes a page. Empty when the progress stopped it.
    QVector<ReportPageStart> paginate(const Progress& progress = Progress());
    // Paints the page numbered `number` (from 1) that starts at `from`, on a
    // painter whose device covers the template's page at its logical
    // resolution; the painter may scale it further.
    void paintPage(QPainter& painter, const ReportPageStart& from, int number);

private:
    struct Row
    {
        const QAbstractItemModel* model = nullptr;
        int row = -1;
        const QHash<QString, int>* columns = nullptr;
    };

    void start(const Progress& progress);
    // Lays out, and paints when a painter is set, the page that begins at
    // `at`, and moves `at` to where the next begins; false when the report
    // ended on this page or was stopped.
    bool layPage(ReportPageStart& at);
    void beginPage();
    void endPage();
    bool fits(double height) const;
    // A band fits, or the page is still empty: a band taller than an empty
    // page is printed there and cut off, rather than pushed on for ever.
    bool roomFor(double height) const;

    // Counts a row; false once the report is to stop.
    bool advanceRow();

    // The rows of a data band from at.row that fit on this page; false when
    // rows are left for the next.
    bool layRows(const ReportBand& band, ReportPageStart& at);
    bool layColumns(const ReportBand& band, const ReportBand* header, const Row& first, int rows,
                    ReportPageStart& at);

    // Nothing of it would show: no line, and no text or picture with a value.
    bool isBlank(const ReportBand& band) const;
    double bandHeight(const ReportBand& band, const Row& row) const;
    double itemHeight(const ReportItem& item, const QString& text) const;
    void drawBand(const ReportBand& band, double x, double y, const Row& row);
    void drawItem(const ReportItem& item, double x, double y, const Row& row);
    QString resolve(const ReportItem& item, const Row& row) const;
    QString fitted(const ReportItem& item, const Row& row, const QString& text);
    bool fitsWidth(const ReportItem& item, const QString& text);
    QRectF toDevice(const QRectF& rect) const;

    const ReportTemplate& m_report;
    const ReportDataManager& m_data;
    // Where text is measured; the painter, while a page is painted.
    QImage m_measure;
    QPainter* m_painter = nullptr;
    double m_scale = 1;
    double m_y = 0;
    double m_bodyTop = 0;
    double m_bodyBottom = 0;
    int m_page = 0;
    Progress m_progress;
    qint64 m_rowsDone = 0;
    bool m_stopped = false;
    std::unordered_map<const ReportItem*, QFontMetricsF> m_metrics;
};

} // namespace Common::Reports
