#pragma once

#include "app/measurement/gauge/GaugeCsvExporter.h"
#include "app/measurement/gauge/GaugeCsvLoader.h"
#include "app/measurement/gauge/sd/Reader.h"
#include "app/measurement/gauge/tab/TabForceGaugeImplemetation.h"
#include "app/reports/FgPdfExporter.h"

namespace Common {
class ICsvControllerDeps;
class IFileUtilFactory;
} // namespace Common

namespace Ryn::Fg {

// The force-gauge tab's services and logic, built in this order and held for
// the program's lifetime. The program context registers
// `implementation().unsavedChecker()` with its close guard and builds
// CTabForcemeter over `controller()`.
class TabForceGaugeBundle
{
public:
    struct Deps
    {
        Common::ICsvControllerDeps& csv;
        TabForceGaugeImplemetation::Deps tab;
        IOForceGaugeControllerInterface& gauge;
        // The SD-card dialog's file saving and the gauge's card.
        const Common::IFileUtilFactory& files;
        AbstractSdInterface& sd;
    };

    explicit TabForceGaugeBundle(const Deps& deps);

    TabForceGaugeImplemetation& implementation() { return m_implementation; }
    ITabForcegaugeController& controller() { return m_implementation.controller(); }

private:
    CSV::Exporter m_csvExporter;
    CSV::Loader m_csvLoader;
    PdfExporter m_pdfExporter;
    Sd::Reader m_sdReader;
    TabForceGaugeImplemetation m_implementation;
};

} // namespace Ryn::Fg
