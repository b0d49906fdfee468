#pragma once

#include "app/communication/codec/Quantity.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace Ryn {

// What ends a move of an Advanced program.
enum class StopCondition : quint32 {
    Time = 0,
    Travel = 1,
    Position = 2,
    ForceGreater = 3,
    ForceSmaller = 4,
    SampleBreak = 5,
    ConstForce = 6,
    Unknown = 7,
};

namespace Stand {

QString stopConditionDisplayText(StopCondition condition);
QStringList stopConditionDisplayTexts(const QList<StopCondition>& conditions);

QString stopConditionToJsonText(StopCondition condition);
StopCondition stopConditionFromJsonText(const QString& text);

// The stand's letter of a condition; empty for a condition the stand lacks.
QString stopConditionToCode(StopCondition condition);
StopCondition stopConditionFromCode(const QString& text);

// Quantity of a step's value under the condition; None when it has no value.
Communication::Stand::Quantity stopConditionQuantity(StopCondition condition);

} // namespace Stand
} // namespace Ryn

Q_DECLARE_METATYPE(Ryn::StopCondition)
