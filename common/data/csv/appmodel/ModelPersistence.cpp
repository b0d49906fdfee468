/*
 * Copies row values of a settings table to and from one group of QSettings. The free functions
 * open the settings, enter the group and lend a Saver or Loader to the caller's function, which
 * picks the rows and the conversions. Both classes only hold references to the table and the
 * settings, so neither may be kept once that function has returned.
 */
#include "common/data/csv/appmodel/ModelPersistence.h"

#include "common/data/settings/KivoModelWrapper.h"
#include "common/data/settings/store/SettingsWriteCheck.h"

#include <QSettings>

namespace Common::AppModel {

Saver::Saver(const KivoModel::KivoModelWrapper& wrapper, QSettings& settings, KeyFunction key)
    : m_wrapper(wrapper)
    , m_settings(settings)
    , m_key(std::move(key))
{
}

void Saver::save(int id, const std::function<QString(const QVariant&)>& toText)
{
    store(id, toText(m_wrapper.value(id)));
}

void Saver::save(int id, const std::function<int(const QVariant&)>& toInt)
{
    store(id, toInt(m_wrapper.value(id)));
}

// An empty key writes nothing, though the row's value has been read and converted by then.
void Saver::store(int id, const QVariant& value)
{
    const QString key = m_key(id);
    if (!key.isEmpty())
        m_settings.setValue(key, value);
}

Loader::Loader(KivoModel::KivoModelWrapper& wrapper, QSettings& settings, KeyFunction key)
    : m_wrapper(wrapper)
    , m_settings(settings)
    , m_key(std::move(key))
{
}

void Loader::load(int id, const std::function<QVariant(const QString&)>& fromText)
{
    const QVariant stored = value(id);
    if (stored.isValid())
        m_wrapper.setValue(id, fromText(stored.toString()));
}

// Stored text that is no number reaches fromInt as 0, because toInt gives 0 when it cannot
// convert.
void Loader::load(int id, const std::function<QVariant(int)>& fromInt)
{
    const QVariant stored = value(id);
    if (stored.isValid())
        m_wrapper.setValue(id, fromInt(stored.toInt()));
}

// An empty key gives the same invalid variant as an absent one, so in both cases load skips the
// conversion.
QVariant Loader::value(int id) const
{
    const QString key = m_key(id);
    return key.isEmpty() ? QVariant() : m_settings.value(key);
}

void save(const KivoModel::KivoModelWrapper& wrapper, const QString& group, const KeyFunction& key,
          const std::function<void(Saver&)>& function)
{
    QSettings settings;
    settings.beginGroup(group);
    Saver saver(wrapper, settings, key);
    function(saver);
    settings.endGroup();
    SettingsWriteCheck::written(settings);
}

void load(KivoModel::KivoModelWrapper& wrapper, const QString& group, const KeyFunction& key,
          const std::function<void(Loader&)>& function)
{
    QSettings settings;
    settings.beginGroup(group);
    Loader loader(wrapper, settings, key);
    function(loader);
    settings.endGroup();
}

} // namespace Common::AppModel
