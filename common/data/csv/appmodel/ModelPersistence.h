#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class QSettings;

namespace Common::KivoModel {
class KivoModelWrapper;
}

namespace Common::AppModel {

// The settings key of a row's id; an empty key for an id the section does not store.
using KeyFunction = std::function<QString(int id)>;

// Moves row values of a settings table into an open settings group.
class Saver
{
public:
    Saver(const KivoModel::KivoModelWrapper& wrapper, QSettings& settings, KeyFunction key);

    void save(int id, const std::function<QString(const QVariant&)>& toText);
    void save(int id, const std::function<int(const QVariant&)>& toInt);

private:
    void store(int id, const QVariant& value);

    const KivoModel::KivoModelWrapper& m_wrapper;
    QSettings& m_settings;
    KeyFunction m_key;
};

// Moves stored values of an open settings group into a settings table; an
// absent key leaves the row as it is.
class Loader
{
public:
    Loader(KivoModel::KivoModelWrapper& wrapper, QSettings& settings, KeyFunction key);

    void load(int id, const std::function<QVariant(const QString&)>& fromText);
    void load(int id, const std::function<QVariant(int)>& fromInt);
    // The stored value of the id's key; invalid when the key is absent.
    QVariant value(int id) const;

private:
    KivoModel::KivoModelWrapper& m_wrapper;
    QSettings& m_settings;
    KeyFunction m_key;
};

// Opens the program's settings, enters the group around the function and leaves it.
void save(const KivoModel::KivoModelWrapper& wrapper, const QString& group, const KeyFunction& key,
          const std::function<void(Saver&)>& function);
void load(KivoModel::KivoModelWrapper& wrapper, const QString& group, const KeyFunction& key,
          const std::function<void(Loader&)>& function);

} // namespace Common::AppModel
