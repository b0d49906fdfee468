#pragma once

#include "common/data/converters/IDataHandler.h"

#include <QDate>
#include <QString>

namespace Common::DataHandlers {

// A date in the format; other text makes the target invalid.
class StringDateHandler : public IStringDataHandler
{
public:
    StringDateHandler(QDate* target, const QString& format);
    void handle(const QString& input) override;

private:
    QDate* m_target;
    QString m_format;
};

} // namespace Common::DataHandlers
