#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariant>

class QAbstractItemModel;

namespace Common::Reports {

// The values a report is filled with: variables by their exact name, data
// sources by name without regard to case ("show plot" finds "SHOW Plot").
class ReportDataManager
{
public:
    ReportDataManager() = default;
    ReportDataManager(const ReportDataManager&) = delete;
    ReportDataManager& operator=(const ReportDataManager&) = delete;
    ~ReportDataManager();

    void setReportVariable(const QString& name, const QVariant& value);
    bool containsVariable(const QString& name) const;
    // Invalid for a variable that was never set.
    QVariant variable(const QString& name) const;

    // A model added under a name already in use replaces it. An owned model is
    // deleted with this object or when replaced; one not owned may go first,
    // and then its source has no rows.
    void addModel(const QString& name, QAbstractItemModel* model, bool owned);
    // Null for an unknown name or a model that is gone.
    QAbstractItemModel* model(const QString& name) const;

private:
    struct Source
    {
        QPointer<QAbstractItemModel> model;
        bool owned = false;
    };
    void release(const Source& source);

    QHash<QString, QVariant> m_variables;
    QHash<QString, Source> m_sources;
};

} // namespace Common::Reports
