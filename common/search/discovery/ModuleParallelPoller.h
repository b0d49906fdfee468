#pragma once

#include "common/search/discovery/ModuleFoundCallback.h"

#include <QObject>
#include <QVariant>

namespace Common::Communication {

// Reads the settings of modules in the PC's subnet, all at once: each is
// addressed directly.
class ModuleParallelPoller : public QObject
{
    Q_OBJECT

public:
    explicit ModuleParallelPoller(ModuleFoundCallback found, QObject* parent = nullptr);

    void add(AbstractInterfaceModule* module);
    int runningCount() const { return m_running; }

public slots:
    void onModuleActionFinished(bool success, QVariant result);

private:
    ModuleFoundCallback m_found;
    int m_running = 0;
};

} // namespace Common::Communication
