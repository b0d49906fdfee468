/*
 * Keeps both argument pairs in one variant, so a setter replaces whichever pair was held, and
 * getters use std::get_if to return zero or false instead of throwing on the other pair.
 */
#include "app/communication/stand/StandCommandInfo.h"

namespace Ryn::Communication {

void StandCommandInfo::setSendingConfig(quint32 interval, bool sendingFlag)
{
    m_pair = SendingPair{interval, sendingFlag};
}

quint32 StandCommandInfo::interval() const
{
    // After setPosition(12.5, 3) this finds no SendingPair and returns 0.
    const auto* pair = std::get_if<SendingPair>(&m_pair);
    return pair ? pair->interval : 0;
}

bool StandCommandInfo::sendingFlag() const
{
    const auto* pair = std::get_if<SendingPair>(&m_pair);
    return pair && pair->sendingFlag;
}

void StandCommandInfo::setPosition(double position, double speed)
{
    m_pair = PositionPair{position, speed};
}

double StandCommandInfo::position() const
{
    const auto* pair = std::get_if<PositionPair>(&m_pair);
    return pair ? pair->position : 0.0;
}

double StandCommandInfo::speed() const
{
    const auto* pair = std::get_if<PositionPair>(&m_pair);
    return pair ? pair->speed : 0.0;
}

} // namespace Ryn::Communication
