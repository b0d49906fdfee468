#pragma once

class QTableView;

namespace Common {

namespace Filters {
class FilterWidget;
}

// The terminal tab's view of the communication log.
class ILogWidgetManager
{
public:
    virtual ~ILogWidgetManager() = default;
    virtual void setTableView(QTableView* view) = 0;
    virtual void setFilterWidget(Filters::FilterWidget* filters) = 0;
    virtual void start() = 0;
    virtual void setFormatMode(bool formatted) = 0;
    virtual void saveRaw() = 0;
    virtual void saveFormatted() = 0;
    virtual void clearLogs() = 0;
};

} // namespace Common
