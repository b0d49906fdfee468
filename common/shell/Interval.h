#pragma once

#include "common/shell/IInterval.h"

#include <QtGlobal>

namespace Common {

// A sending interval shared by a tab and the objects that work for it.
class Interval : public IInterval
{
public:
    int interval() const override { return m_interval; }
    void setInterval(int interval) override { m_interval = interval; }

private:
    qint32 m_interval = 0;
};

} // namespace Common
