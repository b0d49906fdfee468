#pragma once

#include "app/measurement/gauge/IRunData.h"

#include <QObject>

namespace Ryn::Fg {

// The run data with its one signal: after every append and every clear that
// removed rows.
class IORunData : public QObject, public IRunData
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed();
};

} // namespace Ryn::Fg
