#pragma once

#include "common/data/converters/IDataHandler.h"

#include <QDateTime>
#include <QString>

namespace Common::DataHandlers {

// A date and time in the format; other text makes the target invalid.
class StringDateTimeHandler : public IStringDataHandler
{
public:
    StringDateTimeHandler(QDateTime* target, const QString& format);
    void handle(const QString& input) override;

private:
    QDateTime* m_target;
    QString m_format;
};

} // namespace Common::DataHandlers
