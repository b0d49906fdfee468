#pragma once

#include "common/data/converters/IDataHandler.h"

#include <QString>
#include <QString>

namespace Common::DataHandlers {

// A decimal unsigned integer; other text leaves the target.
class StringUIntHandler : public IStringDataHandler
{
public:
    explicit StringUIntHandler(unsigned int* target);
    void handle(const QString& input) override;

private:
    unsigned int* m_target;
};

} // namespace Common::DataHandlers
