#pragma once

#include "common/communication/log/LogRecord.h"
#include "common/shell/terminal/CustomTableLogModel.h"
#include "common/shell/terminal/ILogWidgetManager.h"
#include "common/shell/terminal/KivoLogViewTrProvider.h"
#include "common/shell/translation/IRetranslatable.h"

#include <QObject>
#include <QTimer>

namespace Common {

class ICsvControllerDeps;
class IFileUtilFactory;

namespace Communication {
class ILogFetcher;
}

// Drains the communication log on a timer into two tables: raw, one row per
// logged block, and formatted, one row per text line. Filters, hidden
// columns, clearing and the two file outputs act on them.
class LogModelHandler : public QObject, public ILogWidgetManager, public IRetranslatable
{
    Q_OBJECT
public:
    static constexpr int kFetchIntervalMs = 500;
    // A line without an end (a wrong baud rate) is cut here, so one row
    // cannot grow for good.
    static constexpr int kMaxOpenLineBytes = 4096;
    static constexpr const char* kFormattedKey = "TerminalLogsFormatted";
    static constexpr const char* kRawKey = "TerminalLogsRaw";

    LogModelHandler(Communication::Encoding::IDecoder& decoder, ICsvControllerDeps& csvDeps,
                    IFileUtilFactory& fileUtils, QObject* parent = nullptr,
                    int fetchIntervalMs = kFetchIntervalMs);

    void setLogFetcher(Communication::ILogFetcher* fetcher) { m_fetcher = fetcher; }

    void setTableView(QTableView* view) override;
    void setFilterWidget(Filters::FilterWidget* filters) override;
    void start() override;
    void setFormatMode(bool formatted) override;
    void saveRaw() override;
    void saveFormatted() override;
    void clearLogs() override;
    void retranslate() override;

    bool formatMode() const { return m_formatMode; }
    CustomTableLogModel& rawModel() { return m_rawModel; }
    CustomTableLogModel& formattedModel() { return m_formattedModel; }

public slots:
    void onNewLog(const Common::Communication::LogRecord& record);
    void onFetchTimer();
    void onVisiblityChanged();
    void onFilterChanged(int column);

private:
    void addFormatted(const Communication::LogRecord& record);

    ICsvControllerDeps& m_csvDeps;
    IFileUtilFactory& m_fileUtils;
    QTableView* m_view = nullptr;
    Filters::FilterWidget* m_filters = nullptr;
    Communication::ILogFetcher* m_fetcher = nullptr;
    KivoLogViewTrProvider m_trProvider;
    bool m_formatMode = true;
    CustomTableLogModel m_rawModel;
    CustomTableLogModel m_formattedModel;
    QTimer m_fetchTimer;
};

} // namespace Common
