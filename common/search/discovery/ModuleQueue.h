#pragma once

#include "common/search/discovery/ModuleFoundCallback.h"

#include <QList>
#include <QObject>
#include <QVariant>

namespace Common::Communication {

// Reads the settings of modules outside the PC's subnet one at a time: they
// are reached by broadcast, so two reads at once would answer each other.
class ModuleQueue : public QObject
{
    Q_OBJECT

public:
    explicit ModuleQueue(ModuleFoundCallback found, QObject* parent = nullptr);

    void enqueue(AbstractInterfaceModule* module);
    // No further read starts until clear.
    void stop();
    // Frees every listed module, the one being read included.
    void clear();

    bool isBusy() const { return m_busy; }
    int size() const { return m_modules.size(); }

public slots:
    void onModuleActionFinished(bool success, QVariant result);

private:
    void tryToStart();

    QList<AbstractInterfaceModule*> m_modules;  // the first is being read
    ModuleFoundCallback m_found;
    bool m_busy = false;
    bool m_stopped = false;
};

} // namespace Common::Communication
