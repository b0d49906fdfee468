/*
 * Keeps the interval as a number beside the argument text made from it, so a caller holding the
 * command can read the value without parsing the request.
 */
#pragma once

#include "app/communication/stand/CommandStand.h"

namespace Ryn::Communication {

// "SetSendingConfig(frtm|fptm,<interval>)", confirmed with "OK".
class CommandSetConfig : public CommandStand
{
    Q_OBJECT
public:
    CommandSetConfig(bool sendingFlag, quint32 interval, QObject* parent = nullptr);

    quint32 interval() const { return m_interval; }

    bool handleLine(const QByteArray& line) override;
    bool repliesWithStatus() const override { return true; }

private:
    quint32 m_interval;
};

} // namespace Ryn::Communication
