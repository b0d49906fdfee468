#pragma once

#include "app/communication/gaugeview/IOForceGaugeControllerInterface.h"
#include "app/measurement/gauge/tab/CTabForcemeter.h"
#include "app/measurement/gauge/GaugeCsvExporter.h"
#include "app/measurement/gauge/GaugeCsvLoader.h"
#include "app/measurement/gauge/sd/IDataReceiver.h"
#include "app/measurement/gauge/sd/IReader.h"
#include "app/measurement/gauge/sd/SdFileData.h"
#include "app/measurement/gauge/tab/TabForceGaugeImplemetation.h"
#include "app/reports/FgPdfExporter.h"
#include "app/shell/messages/MessageBoxManager.h"
#include "app/measurement/texts/TabForcemeterTrProvider.h"
#include "common/communication/coders/QtBasedCoder.h"
#include "common/data/csv/CsvControllerDeps.h"
#include "common/data/csv/CsvSettings.h"
#include "common/shell/messages/MessageBoxesAggregated.h"
#include "tests/support/RecordingMessageBoxHandler.h"

#include <QLabel>
#include <QMenu>

// Hands the receiver the file of the test, as "Use file data" would, when
// it holds one; the card's own dialogs are tested with them.
struct ScriptedSdReader : Ryn::Fg::Sd::IReader
{
    void read(Ryn::Fg::Sd::IDataReceiver& receiver) override
    {
        ++reads;
        if (!file.samples.isEmpty())
            receiver.receive(file);
    }
    Ryn::Fg::Sd::SdFileData file;
    int reads = 0;
};

// The force-gauge tab logic and page as the bundle and the program context
// build them, over a gauge given by the test; every message box is recorded
// and answered with `boxes.answer`.
struct GaugeTabBench
{
    // `progress`: when the progress dialog of a long load or save shows.
    explicit GaugeTabBench(Ryn::IOForceGaugeControllerInterface& gauge,
                           const Common::FileProgressTimings& progress = {})
        : csv(boxes, progress)
        , implementation({decoder, messages, messages, messages, gaugeMessages}, pdfExporter,
                         csvExporter,
                         csvLoader, gauge, sdReader)
    {
        csv.csvSettings().setColumnSeparator({false, QStringLiteral(";")});
        csv.csvSettings().setDecimalSeparator(Common::CSV::Dot);
    }

    // The page, built as the program context does.
    CTabForcemeter& page(const CTabForcemeter::Timings& timings = CTabForcemeter::Timings())
    {
        if (!m_page)
            m_page.reset(new CTabForcemeter(texts, controller(), nullptr, timings));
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
        return controller().model()->headerData(section, Qt::Horizontal).toString();
    }
    Ryn::Fg::RunData& data() { return implementation.run().runData(); }
    Ryn::ITabForcegaugeController& controller() { return implementation.controller(); }

    RecordingMessageBoxHandler boxes;
    Common::MessageBoxesAggregated messages{boxes};
    Ryn::MessageBoxManager gaugeMessages{boxes};
    Common::CsvControllerDeps csv{boxes};
    Common::Communication::Encoding::QtBasedCoder decoder{"UTF-8"};
    TabForcemeterTrProvider texts{nullptr};
    Ryn::Fg::CSV::Exporter csvExporter{csv.savingContext()};
    Ryn::Fg::CSV::Loader csvLoader{csv.loadingContext()};
    Ryn::Fg::PdfExporter pdfExporter;
    ScriptedSdReader sdReader;
    Ryn::TabForceGaugeImplemetation implementation;

private:
    QScopedPointer<CTabForcemeter> m_page;
};
