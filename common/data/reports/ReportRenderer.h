#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QString>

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
// the rows and nothing of a page is kept once it is painted.
class ReportRenderer
{
public:
    // Told the rows printed so far every few rows; false stops the report.
    using Progress = std::function<bool(qint64 rows)>;

    ReportRenderer(const ReportTemplate& report, const ReportDataManager& data);

    // The rows of every data band, for a progress of render().
    qint64 rowTotal() const;

    // Paints on a device set to the template's page with no margins. Returns
    // the number of pages, or 0 when painting could not start or the
    // progress stopped it.
    int render(QPagedPaintDevice& device, const Progress& progress = Progress());

private:
    struct Row
    {
        const QAbstractItemModel* model = nullptr;
        int row = -1;
        const QHash<QString, int>* columns = nullptr;
    };

    void beginPage();
    void endPage();
    void newPage();
    bool fits(double height) const;
    // Moves to a new page unless the band fits or the page is still empty.
    void makeRoom(double height);

    // Counts a row; false once the report is to stop.
    bool advanceRow();

    void printBand(const ReportBand& band);
    void printData(const ReportBand& band, const ReportBand* header);
    void printColumns(const ReportBand& band, const ReportBand* header, const Row& first, int rows);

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
    QPagedPaintDevice* m_device = nullptr;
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
