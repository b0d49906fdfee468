/*
 * A string converter with nothing to parse, so no input is refused.
 */
#pragma once

#include "common/data/converters/IDataHandler.h"

#include <QString>
#include <QString>

namespace Common::DataHandlers {

// Copies the text.
class StringStringHandler : public IStringDataHandler
{
public:
    explicit StringStringHandler(QString* target);
    void handle(const QString& input) override;

private:
    // Not owned; handle writes through it without a null check.
    QString* m_target;
};

} // namespace Common::DataHandlers
