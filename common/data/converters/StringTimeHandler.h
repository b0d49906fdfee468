#pragma once

#include "common/data/converters/IDataHandler.h"

#include <QTime>
#include <QString>

namespace Common::DataHandlers {

// A time in the format; other text makes the target invalid.
class StringTimeHandler : public IStringDataHandler
{
public:
    StringTimeHandler(QTime* target, const QString& format);
    void handle(const QString& input) override;

private:
    QTime* m_target;
    QString m_format;
};

} // namespace Common::DataHandlers
