#pragma once

#include "app/measurement/stand/ArrivedResultHandler.h"
#include "app/measurement/stand/Cleaner.h"
#include "app/measurement/stand/LabelsUpdater.h"
#include "app/measurement/stand/ResultHandlers.h"
#include "app/measurement/stand/RunDataAggregated.h"
#include "app/measurement/stand/RunUnitSystem.h"
#include "app/measurement/stand/StandCsvContext.h"
#include "app/measurement/stand/StandCsvExporter.h"
#include "app/measurement/stand/StandCsvLoader.h"
#include "common/data/csv/CsvSettings.h"
#include "common/data/csv/ICsvControllerDeps.h"
#include "common/data/plots/IPlotFull.h"
#include "common/shell/messages/IMessageBoxQueue.h"
#include "common/shell/messages/MessageBoxRequest.h"
#include "tests/common/data/files/FileDialogAnswerer.h"

#include <QStringList>
#include <QTest>
#include <QVector>

// Keeps the boxes asked for instead of showing them.
class RecordingQueue : public Common::IMessageBoxQueue
{
public:
    void enqueue(const Common::MessageBoxRequest& request) override { requests.append(request); }
    QVector<Common::MessageBoxRequest> requests;
};

// A plot that writes down what it is asked to do, into a log it may share.
class RecordingPlot : public Common::IPlotFull
{
public:
    RecordingPlot(QString name, QStringList& log) : m_name(std::move(name)), m_log(log) {}
    void resetZoom() override { m_log << m_name + " zoom"; }
    void replot() override { m_log << m_name + " replot"; }
    void setXLabel(const QString& text) override { xLabel = text; }
    void setYLabel(const QString& text) override { yLabel = text; }
    QPixmap pixmap() override { return {}; }

    QString xLabel;
    QString yLabel;

private:
    QString m_name;
    QStringList& m_log;
};

// The stand view's run as its composition wires it: results in, clearing,
// labels, and the CSV entry points, with plots that only record.
struct StandRunBench
{
    explicit StandRunBench(Common::ICsvControllerDeps& deps)
        : exporter(deps.savingContext())
        , loader(deps.loadingContext())
    {
    }

    Ryn::Stand::RunDataAggregated run;
    QStringList plotLog;
    RecordingPlot timePlot{"time", plotLog};
    RecordingPlot distancePlot{"distance", plotLog};
    Ryn::Stand::LabelsUpdater labels{run.unitSystem(), timePlot, distancePlot, run.runData()};
    Ryn::Stand::RunUnitSystem unitSystem{run.unitSystem(), labels};
    Ryn::Stand::ResultHandlers recalculators{run.interval()};
    RecordingQueue queue;
    Ryn::Stand::ArrivedResultHandler results{recalculators, run.runData(), run.runContext(), queue};
    Ryn::Stand::Cleaner cleaner{run.runData(), run.runContext(), distancePlot, timePlot,
                                recalculators, unitSystem};
    Ryn::Stand::CSV::Exporter exporter;
    Ryn::Stand::CSV::Loader loader;
    Ryn::Stand::CSV::Context csv{Ryn::CSV::Milliseconds, run, exporter, loader, recalculators,
                                 unitSystem, cleaner};

    void setRunning(bool running) { recalculators.current().setEnabled(running); }
    Ryn::Stand::StandRunData& data() { return run.runData(); }

    bool save(const QString& path)
    {
        FileDialogAnswerer answerer(path);
        return csv.saver().save();
    }
    bool load(const QString& path)
    {
        FileDialogAnswerer answerer(path);
        return csv.loader().load();
    }

    // Each row's four cells as shown, joined by "|".
    QStringList rows()
    {
        QStringList texts;
        for (int row = 0; row < data().count(); ++row) {
            QStringList cells;
            for (int column = 0; column < 4; ++column)
                cells << data().model().index(row, column).data().toString();
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }
};

// Data rows "column" (QString, empty for the system's) and "decimal" (int):
// every separator setting a file can be saved with.
inline void addSeparatorModes()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("decimal");
    for (const QString& column : {QString(), QStringLiteral(","), QStringLiteral(";"),
                                  QStringLiteral("\t"), QStringLiteral("|")}) {
        for (const int decimal :
             {int(Common::CSV::System), int(Common::CSV::Dot), int(Common::CSV::Comma)}) {
            Common::CsvSettings probe;
            probe.setColumnSeparator({column.isEmpty(), column});
            probe.setDecimalSeparator(Common::CSV::DecimalSeparator(decimal));
            if (probe.columnSeparator() == "," && !probe.isDotDecimal())
                continue;  // decimal commas in comma columns: the framework refuses to save
            QTest::addRow("column %s, decimal %d",
                          qPrintable(column.isEmpty() ? QStringLiteral("system") : column), decimal)
                << column << decimal;
        }
    }
}
