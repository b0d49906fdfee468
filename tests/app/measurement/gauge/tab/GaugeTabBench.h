#pragma once

#include "app/communication/gaugeview/IOForceGaugeControllerInterface.h"
#include "app/measurement/gauge/tab/CTabForcemeter.h"
#include "app/measurement/gauge/tab/TabForceGaugeBundle.h"
#include "app/measurement/texts/TabForcemeterTrProvider.h"
#include "common/communication/coders/QtBasedCoder.h"
#include "common/data/csv/CsvControllerDeps.h"
#include "common/data/csv/CsvSettings.h"
#include "common/shell/messages/MessageBoxesAggregated.h"
#include "tests/support/RecordingMessageBoxHandler.h"

#include <QLabel>
#include <QMenu>

// The force-gauge tab as the program context builds it, over a gauge given
// by the test; every message box is recorded and answered with `boxes.answer`.
struct GaugeTabBench
{
    explicit GaugeTabBench(Ryn::IOForceGaugeControllerInterface& gauge,
                           Ryn::TabForceGaugeImplemetation::SdReader sdReader = {})
        : bundle({csv, {decoder, messages, messages, messages}, gauge, std::move(sdReader)})
    {
        csv.csvSettings().setColumnSeparator({false, QStringLiteral(";")});
        csv.csvSettings().setDecimalSeparator(Common::CSV::Dot);
    }

    // The page, built as the program context does, statistics shown once.
    CTabForcemeter& page(int scrollIntervalMs = CTabForcemeter::kScrollIntervalMs)
    {
        if (!m_page) {
            m_page.reset(new CTabForcemeter(texts, bundle.controller(), nullptr, scrollIntervalMs));
            bundle.implementation().statsModel().refresh();
        }
        return *m_page;
    }

    QString label(const char* name) { return page().findChild<QLabel*>(name)->text(); }
    // Count, Min, Max, Sum, Average as shown.
    QStringList statistics()
    {
        return {label("labelCount"), label("labelMin"), label("labelMax"), label("labelSum"),
                label("labelAverage")};
    }
    QString header(int section)
    {
        return bundle.controller().model()->headerData(section, Qt::Horizontal).toString();
    }
    Ryn::Fg::RunData& data() { return bundle.implementation().run().runData(); }

    RecordingMessageBoxHandler boxes;
    Common::MessageBoxesAggregated messages{boxes};
    Common::CsvControllerDeps csv{boxes};
    Common::Communication::Encoding::QtBasedCoder decoder{"UTF-8"};
    TabForcemeterTrProvider texts{nullptr};
    Ryn::Fg::TabForceGaugeBundle bundle;

private:
    QScopedPointer<CTabForcemeter> m_page;
};
