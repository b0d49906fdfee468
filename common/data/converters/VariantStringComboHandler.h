#pragma once

#include "common/data/converters/IDataHandler.h"

#include <QString>

namespace Common::DataHandlers {

// Writes a text, date or time variant as text into the target; other types,
// or no target yet, leave it.
class VariantStringComboHandler : public IVariantDataHandler
{
public:
    struct Formats
    {
        QString time;
        QString date;
        QString dateTime;
    };

    explicit VariantStringComboHandler(const Formats& formats);

    void setTarget(QString* target) { m_target = target; }
    void handle(const QVariant& input) override;

private:
    QString* m_target = nullptr;
    Formats m_formats;
};

} // namespace Common::DataHandlers
