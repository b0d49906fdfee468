#pragma once

#include "app/measurement/FgContext.h"
#include "common/data/runcontext/IRunContextHandler.h"

namespace Ryn::Fg::RunContext {

// Reads and writes the values of a record by id.
class RunContextHandler : public Common::IRunContextHandler
{
public:
    explicit RunContextHandler(Context* record);

    void setValue(int id, const QVariant& value) override;
    void setText(int id, const QString& text) override;
    QVariant value(int id) const override;
    QString text(int id) const override;

private:
    Context* m_record;
};

} // namespace Ryn::Fg::RunContext
