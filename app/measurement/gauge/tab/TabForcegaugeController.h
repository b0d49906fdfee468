/*
 * Implements the tab's controller interface on top of a set of references and one callback.
 * Requests are forwarded to the referenced objects, while the three model getters return the
 * address of a held reference and so never give null. The controller owns none of the referenced
 * objects.
 */
#pragma once

#include "app/measurement/gauge/tab/ITabForcegaugeController.h"

#include <functional>

namespace Common {
class ICsvLoadable;
class ICsvSavable;
class IDataCleaner;
class IPdfGenerator;
class IRunContextSetup;
} // namespace Common

namespace Ryn {

class IOForceGaugeControllerInterface;

// Forwards each of the widget's requests to the one object that serves it.
class TabForcegaugeController : public ITabForcegaugeController
{
public:
    // The references are bound at construction and must outlive the controller. One object may
    // fill several places: the import and export handler serves as loader, saver and PDF
    // generator. The members are filled by position, so their order must match the list at the
    // place of construction.
    struct Deps
    {
        Common::ICsvLoadable& loader;
        Common::ICsvSavable& saver;
        Common::IDataCleaner& cleaner;
        Common::IRunContextSetup& runContextSetup;
        Common::IRetranslatable& retranslation;
        Common::IPdfGenerator& pdfGenerator;
        ISdMenu& sdMenu;
        IRunStart& runStart;
        IOForceGaugeControllerInterface& gauge;
        QAbstractItemModel& tableModel;
        Common::AbstractPlotModel& plotModel;
        Fg::AbstractSimpleDataModel& statsModel;
        // May be empty; setPlot then does nothing.
        std::function<void(Common::IPlotFull&)> setPlot;
    };

    explicit TabForcegaugeController(Deps deps);

    void retranslate() override;
    void clearData() override;
    void exportData() override;
    void importData() override;
    void generatePdf() override;
    void contextSetup() override;
    void start() override;
    void stop() override;
    void readSdCard() override;
    QAbstractItemModel* model() override { return &m_deps.tableModel; }
    Common::AbstractPlotModel* plotModel() override { return &m_deps.plotModel; }
    Fg::AbstractSimpleDataModel* statsModel() override { return &m_deps.statsModel; }
    void setPlot(Common::IPlotFull& plot) override;

private:
    Deps m_deps;
};

} // namespace Ryn
