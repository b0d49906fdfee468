/*
 * Names each form text by a key that is also its position in the constructor's list.
 */
#pragma once

#include "common/shell/translation/TrProviderBase.h"

// The labels and option texts of the stand's parameter forms.
class AppLayoutsTrProvider : public Common::TrProviderBase
{
    Q_OBJECT
public:
    enum Key : int {
        // Numbering runs on from 0 without gaps, so a new key needs its text at the same position
        // in the list.
        Id = 0, Units, RefPos, UpSpeed, DownSpeed, LeftSpeed, RightSpeed, Distance, LoadStop,
        Direction, AutoReturn, BreakStop, HoldTimeRef, HoldTimeEnd, Mode, Time, Cycles,
        Position, Speed, Steps, HoldTime, Action, Condition, Force, Duration, Tolerance, Yes,
        No, Up, Left, Down, Right, TimeMode, CyclesCountMode, Imperial, Metric, Move, Hold,
        ConstForce,
    };

    explicit AppLayoutsTrProvider(QObject* parent = nullptr);
};
