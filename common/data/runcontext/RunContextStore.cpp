/*
 * Keeps the values of a run context and their print flags in QSettings and carries them to and
 * from a live handler. Each load or save opens the default store and works inside one group; a
 * load can report whether that group was there. loadRunContext uses the report to tell a first
 * start from a stored choice, then fills gaps from the clock and the defaults. setupRunContext
 * runs the dialog on the same handler and writes both groups only after the dialog is accepted.
 */
#include "common/data/runcontext/RunContextStore.h"

#include "common/data/converters/VariantStringComboHandler.h"
#include "common/data/runcontext/ContextSetup.h"
#include "common/data/runcontext/ICheckedValuesHandler.h"
#include "common/data/runcontext/IDefaultValuesGetter.h"
#include "common/data/runcontext/IRunContextHandler.h"
#include "common/data/runcontext/IRunContextInfo.h"
#include "common/data/runcontext/PdfContextTranslator.h"
#include "common/data/settings/store/SettingsWriteCheck.h"

#include <QDate>
#include <QDateTime>
#include <QSettings>

#include <functional>

namespace Common::RunContext {

namespace {

// Runs an operation inside a group of the default store.
void inGroup(const QString& group, bool* existed, const std::function<void(QSettings&)>& operation)
{
    QSettings settings;
    // Asked before beginGroup, because childGroups lists the groups below the current one.
    if (existed)
        *existed = settings.childGroups().contains(group);
    settings.beginGroup(group);
    operation(settings);
    settings.endGroup();
}

} // namespace

QSet<int> loadCheck(const IRunContextInfo& info, bool* existed)
{
    QSet<int> checked;
    inGroup(info.checkGroup(), existed, [&](QSettings& settings) {
        for (int id : info.valueIds()) {
            const QString key = info.keyName(id);
            // A key missing from the group counts as unchecked.
            if (!key.isEmpty() && settings.value(key, false).toBool())
                checked.insert(id);
        }
    });
    return checked;
}

void saveCheck(const IRunContextInfo& info, const QSet<int>& checked)
{
    inGroup(info.checkGroup(), nullptr, [&](QSettings& settings) {
        // Empties the group first, so flags of ids that info no longer lists do not stay behind.
        settings.remove(QString());
        for (int id : info.valueIds()) {
            const QString key = info.keyName(id);
            // Unchecked ids are written as false too. With at least one key the group therefore
            // exists even when nothing is checked, and loadRunContext takes the empty set instead
            // of the defaults.
            if (!key.isEmpty())
                settings.setValue(key, checked.contains(id));
        }
        SettingsWriteCheck::written(settings);
    });
}

QMap<int, QString> loadValues(const IRunContextInfo& info, bool* existed)
{
    QMap<int, QString> values;
    inGroup(info.valueGroup(), existed, [&](QSettings& settings) {
        for (int id : info.valueIds()) {
            const QString key = info.keyName(id);
            // A value that was never stored stays out of the map, which keeps it apart from one
            // stored as an empty text.
            if (!key.isEmpty() && settings.contains(key))
                values.insert(id, settings.value(key).toString());
        }
    });
    return values;
}

void saveValues(const IRunContextInfo& info, const QMap<int, QString>& values)
{
    inGroup(info.valueGroup(), nullptr, [&](QSettings& settings) {
        // The map replaces the whole group: a value that is not in it is gone from the store
        // afterwards.
        settings.remove(QString());
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const QString key = info.keyName(it.key());
            if (!key.isEmpty())
                settings.setValue(key, it.value());
        }
        SettingsWriteCheck::written(settings);
    });
}

void loadRunContext(IRunContextHandler& handler, const IRunContextInfo& info,
                    ICheckedValuesHandler& checked, const IDefaultValuesGetter* defaults)
{
    bool checksExisted = false;
    const QSet<int> printed = loadCheck(info, &checksExisted);
    checked.setAllChecked(checksExisted ? printed : info.defaultChecked());

    bool valuesExisted = false;
    const QMap<int, QString> values = loadValues(info, &valuesExisted);
    const QSet<int> stored = info.storedValueIds();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (stored.contains(it.key()))
            handler.setText(it.key(), it.value());
    }

    // Read once, so that date and time come from the same moment. It runs after the stored texts
    // are set, and a valid date or time already in the handler is kept.
    const QDateTime now = QDateTime::currentDateTime();
    if (!handler.value(info.dateId()).toDate().isValid())
        handler.setValue(info.dateId(), now.date());
    if (!handler.value(info.timeId()).toTime().isValid())
        handler.setValue(info.timeId(), now.time());

    // Runs last, so a default text for the date or time id is applied over the current one set
    // above.
    if (!valuesExisted && defaults) {
        for (int id : info.valueIds()) {
            if (defaults->hasDefault(id))
                handler.setText(id, defaults->defaultText(id));
        }
    }
}

bool setupRunContext(IRunContextHandler& handler, ICheckedValuesHandler& checked,
                     const IPdfTranslatorInfo& pdfInfo, const IRunContextInfo& info)
{
    UI::ContextSetup dialog;
    PdfContextTranslator translator(pdfInfo, handler, checked);
    dialog.setTranslator(&translator);
    dialog.exec();
    if (!dialog.isAccepted())
        return false;

    QMap<int, QString> texts;
    for (int id : info.storedValueIds()) {
        // A new text for each id, so that nothing carries over from the id before.
        QString text;
        DataHandlers::VariantStringComboHandler toText(
            {QStringLiteral("hh:mm:ss"), QStringLiteral("dd-MM-yyyy"), QStringLiteral("hh:mm:ss dd-MM-yyyy")});
        toText.setTarget(&text);
        toText.handle(handler.value(id));
        texts.insert(id, text);
    }
    saveValues(info, texts);
    saveCheck(info, checked.checked());
    return true;
}

} // namespace Common::RunContext
