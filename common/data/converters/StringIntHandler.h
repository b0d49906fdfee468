#pragma once

#include "common/data/converters/IDataHandler.h"

#include <QString>
#include <QString>

namespace Common::DataHandlers {

// A decimal integer; other text leaves the target.
class StringIntHandler : public IStringDataHandler
{
public:
    explicit StringIntHandler(int* target);
    void handle(const QString& input) override;

private:
    int* m_target;
};

} // namespace Common::DataHandlers
