#pragma once

#include "app/measurement/stand/view/ITabStandView.h"
#include "app/measurement/stand/view/StandViewForm.h"
#include "common/shell/tabs/AbstractGuiTab.h"

#include <QTimer>

#include <memory>

class GuiIconAction;
class ITranslationProvider;

namespace Common {
class BindedPlot;
class TableViewBottomScrollHandler;
class UnitBelowHeaderProxyModel;
} // namespace Common

namespace Ryn::Stand {
class ITabStandViewController;
}

// The stand view page: program choice, program controls, Start, Stop and the
// red button beside the force-over-time and force-over-distance plots, with
// the results table under them. Every user action goes to its controller.
class CTabStandView : public Common::AbstractGuiTab, public Ryn::Stand::ITabStandView
{
    Q_OBJECT
public:
    static constexpr int kScrollIntervalMs = 1000;
    static constexpr int kProfileWidgetMaxWidth = 300;

    // `texts` gives the title and the action texts and outlives the tab.
    CTabStandView(const ITranslationProvider& texts, Ryn::Stand::ITabStandViewController& controller,
                  QWidget* parent = nullptr, int scrollIntervalMs = kScrollIntervalMs);
    ~CTabStandView() override;

    void retranslate() override;

    void insertManualWidget(QWidget* widget) override;
    void setTimePlotModel(Common::AbstractPlotModel* model) override;
    void setDistancePlotModel(Common::AbstractPlotModel* model) override;
    Common::IPlotFull& timePlot() override;
    Common::IPlotFull& distancePlot() override;
    void setTableModel(QAbstractItemModel* model) override;
    Ryn::IAppControls& appControls() override;
    void setProfileWidget(QWidget* widget) override;
    QWidget* takeProfileWidget() override;
    bool isTabVisible() const override;
    void setManualMode(bool manual) override;
    void retranslateModeTexts(bool manual) override;
    // A stop button's tool tip: its text and the stop key.
    static QString withStopKey(const QString& text);
    void setRunning(bool running) override;
    int appIndex() const override;
    void setAppIndex(int index) override;

    void requestStart();
    void requestStop();
    void requestReset();
    void requestEmergency();

public slots:
    void exportData();
    void importData();
    void generatePdf();
    void appIndexChanged(int index);
    void contextSetup();
    void onScrollTimer();
    void onClearDataClicked();

private:
    void addActions(const ITranslationProvider& texts);
    void connectActions();
    void connectButtons();
    void applyStyles();
    // Tab goes down the program column (its panels as they stand), then to
    // the plots and the table beside it.
    void orderTabStops();

    std::unique_ptr<Ryn::Stand::StandViewForm> m_ui;
    std::unique_ptr<Common::BindedPlot> m_timePlot;
    std::unique_ptr<Common::BindedPlot> m_distancePlot;
    QTimer m_scrollTimer;
    Ryn::Stand::ITabStandViewController* m_controller;
    Common::UnitBelowHeaderProxyModel* m_tableModel;
    QWidget* m_profileWidget = nullptr;
    Common::TableViewBottomScrollHandler* m_scrollHandler = nullptr;
    GuiIconAction* m_startAction = nullptr;
    GuiIconAction* m_stopAction = nullptr;
    GuiIconAction* m_emergencyAction = nullptr;
    GuiIconAction* m_resetAction = nullptr;
    GuiIconAction* m_setupAction = nullptr;
    GuiIconAction* m_pdfAction = nullptr;
    GuiIconAction* m_saveAction = nullptr;
    GuiIconAction* m_loadAction = nullptr;
    GuiIconAction* m_clearAction = nullptr;
};
