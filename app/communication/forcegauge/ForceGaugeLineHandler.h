#pragma once

#include "common/communication/commands/ILineHandler.h"

#include <QObject>

namespace Ryn::Communication {

// Lines no command took: "Munit" lines announce the unit of the samples,
// finite number lines are samples; anything else is ignored.
class ForceGaugeLineHandler : public QObject, public Common::Communication::ILineHandler
{
    Q_OBJECT
public:
    using QObject::QObject;

    void handleLine(const QByteArray& line) override { takeLine(line); }
    // True when the line was a unit line or a sample.
    bool takeLine(const QByteArray& line);

signals:
    void unitChanged(QByteArray unit);
    void measurement(double value);
};

} // namespace Ryn::Communication
