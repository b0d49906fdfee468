#pragma once

#include <QMap>
#include <QSet>
#include <QString>

namespace Common {
class IRunContextHandler;
}

namespace Common::RunContext {

class ICheckedValuesHandler;
class IDefaultValuesGetter;
class IPdfTranslatorInfo;
class IRunContextInfo;

// Run-context values and print flags in the settings store, one group each.
// Ids without a settings key are never read or written. `existed` receives
// whether the group was there.
QSet<int> loadCheck(const IRunContextInfo& info, bool* existed = nullptr);
void saveCheck(const IRunContextInfo& info, const QSet<int>& checked);
QMap<int, QString> loadValues(const IRunContextInfo& info, bool* existed = nullptr);
void saveValues(const IRunContextInfo& info, const QMap<int, QString>& values);

// Fills a run context from the store: print flags (or the defaults at the
// first start), the stored texts, today for a missing date or time, and the
// default texts when no value was ever stored.
void loadRunContext(IRunContextHandler& handler, const IRunContextInfo& info,
                    ICheckedValuesHandler& checked, const IDefaultValuesGetter* defaults);

// Runs the setup dialog; a confirmed one is stored. True when confirmed.
bool setupRunContext(IRunContextHandler& handler, ICheckedValuesHandler& checked,
                     const IPdfTranslatorInfo& pdfInfo, const IRunContextInfo& info);

} // namespace Common::RunContext
