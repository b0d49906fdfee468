#pragma once

#include "common/data/runcontext/IRunContextInfo.h"

namespace Ryn::Fg::RunContext {

// The values of the run context and where the settings store keeps them.
class InfoImpl : public Common::RunContext::IRunContextInfo
{
public:
    QSet<int> valueIdSet() const override;
    QVector<int> valueIds() const override;
    QString keyName(int id) const override;
    QSet<int> defaultChecked() const override;
    QSet<int> storedValueIds() const override;
    int timeId() const override;
    int dateId() const override;
    QString checkGroup() const override;
    QString valueGroup() const override;
};

} // namespace Ryn::Fg::RunContext
