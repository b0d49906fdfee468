/*
 * Holds a report's variables and row sources in two hashes; replacing a source and destroying the
 * manager both go through release(), which deletes only owned models.
 */
#include "common/data/reports/ReportDataManager.h"

#include <QAbstractItemModel>

namespace Common::Reports {

ReportDataManager::~ReportDataManager()
{
    for (const Source& source : qAsConst(m_sources))
        release(source);
}

void ReportDataManager::setReportVariable(const QString& name, const QVariant& value)
{
    m_variables.insert(name, value);
}

bool ReportDataManager::containsVariable(const QString& name) const
{
    return m_variables.contains(name);
}

QVariant ReportDataManager::variable(const QString& name) const
{
    return m_variables.value(name);
}

void ReportDataManager::addModel(const QString& name, QAbstractItemModel* model, bool owned)
{
    const QString key = name.toCaseFolded();
    const auto old = m_sources.constFind(key);
    // Adding the same model again under its name must not delete it; only its owned flag is
    // updated.
    if (old != m_sources.constEnd() && old->model != model)
        release(*old);
    m_sources.insert(key, Source{model, owned});
}

QAbstractItemModel* ReportDataManager::model(const QString& name) const
{
    return m_sources.value(name.toCaseFolded()).model;
}

void ReportDataManager::release(const Source& source)
{
    // A model already destroyed elsewhere has left the QPointer null, and deleting null does
    // nothing.
    if (source.owned)
        delete source.model.data();
}

} // namespace Common::Reports
