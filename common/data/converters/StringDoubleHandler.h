#pragma once

#include "common/data/converters/IDataHandler.h"

#include <QString>
#include <QString>

namespace Common::DataHandlers {

// A number; other text leaves the target.
class StringDoubleHandler : public IStringDataHandler
{
public:
    explicit StringDoubleHandler(double* target);
    void handle(const QString& input) override;

private:
    double* m_target;
};

} // namespace Common::DataHandlers
