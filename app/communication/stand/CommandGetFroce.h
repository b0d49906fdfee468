#pragma once

#include "app/communication/stand/CommandStand.h"

#include <QVariant>

namespace Ryn::Communication {

// "GetForce()": the force the gauge on the stand shows now. The value is a
// double, or invalid when the stand answered "?" (no valid force).
class CommandGetFroce : public CommandStand
{
    Q_OBJECT
public:
    using CommandStand::CommandStand;

    const QVariant& value() const { return m_value; }

    QByteArray request() const override;
    bool handleLine(const QByteArray& line) override;
    // Its answer, late, is a line any read would take for its own.
    int dataReplyLines() const override { return 1; }

private:
    QVariant m_value;
};

} // namespace Ryn::Communication
