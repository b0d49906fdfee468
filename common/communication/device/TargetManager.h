#pragma once

#include "common/communication/device/ITargetManager.h"

#include <QMap>

namespace Common::Communication {

// Maps keys to targets; does not own them.
class TargetManager : public ITargetManager
{
public:
    AbstractTarget* target(int key) const override;
    void setTarget(int key, AbstractTarget* target) override;

private:
    QMap<int, AbstractTarget*> m_targets;
};

} // namespace Common::Communication
