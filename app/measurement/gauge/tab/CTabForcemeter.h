#pragma once

#include "common/shell/tabs/AbstractGuiTab.h"

#include <QTimer>

class ITranslationProvider;
class QAction;
class QLabel;
class QTableView;

namespace Common {
class BatchedRowsProxyModel;
class BindedPlot;
class TableViewBottomScrollHandler;
} // namespace Common

namespace Ryn {
class ITabForcegaugeController;
}

// How often the force-gauge page's table takes the new rows and follows the
// last one, and how often its plot redraws.
struct CTabForcemeterTimings
{
    static constexpr int kScrollIntervalMs = 1000;
    static constexpr int kPlotRefreshMs = 1000;
    int scrollIntervalMs = kScrollIntervalMs;
    int plotRefreshMs = kPlotRefreshMs;
};

// The force-gauge tab page: the run's plot, its table and its statistics,
// and the tool row's seven actions; "Read SD card" is in the page's menu only.
class CTabForcemeter : public Common::AbstractGuiTab
{
    Q_OBJECT
public:
    static constexpr int kScrollIntervalMs = CTabForcemeterTimings::kScrollIntervalMs;
    static constexpr int kPlotRefreshMs = CTabForcemeterTimings::kPlotRefreshMs;
    using Timings = CTabForcemeterTimings;

    CTabForcemeter(const ITranslationProvider& texts, Ryn::ITabForcegaugeController& controller,
                   QWidget* parent = nullptr, const Timings& timings = Timings());
    ~CTabForcemeter() override;

    void retranslate() override;

    QAction* readSdCardAction() const { return m_readSdCard; }

public slots:
    void clearData();
    void exportData();
    void importData();
    void generatePdf();
    void contextSetup();
    void startClicked();
    void stopClicked();
    void onScrollTimer();
    void onStatsValueChanged(int valId);

private:
    void buildForm();
    void retranslateForm();
    QLabel* statsLabel(int valId) const;
    void showStatistics();

    Ryn::ITabForcegaugeController& m_controller;
    QTableView* m_tableView = nullptr;
    QLabel* m_labelTitleStats = nullptr;
    QLabel* m_labelTitleCount = nullptr;
    QLabel* m_labelTitleMin = nullptr;
    QLabel* m_labelTitleMax = nullptr;
    QLabel* m_labelTitleSum = nullptr;
    QLabel* m_labelTitleAverage = nullptr;
    QLabel* m_labelCount = nullptr;
    QLabel* m_labelMin = nullptr;
    QLabel* m_labelMax = nullptr;
    QLabel* m_labelSum = nullptr;
    QLabel* m_labelAverage = nullptr;
    QWidget* m_plotHolder = nullptr;
    QAction* m_readSdCard = nullptr;
    Common::BatchedRowsProxyModel* m_tableRows = nullptr;
    Common::TableViewBottomScrollHandler* m_scrollHandler = nullptr;
    Common::BindedPlot* m_plot = nullptr;
    QTimer m_scrollTimer;
};
