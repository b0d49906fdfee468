#pragma once

#include "app/communication/codec/Direction.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace Ryn {

// What one step of an Advanced program does.
enum class Action : quint32 {
    MoveUpLeft = 0,
    MoveDownRight = 1,
    Hold = 2,
    ConstForce = 3,
    Unknown = 4, // an unreadable document text
};

namespace Stand {

// Moves are named by the stand's orientation: up/down on a vertical stand.
QString actionDisplayText(Action action, bool vertical);
QStringList actionDisplayTexts(const QList<Action>& actions, bool vertical);

QString actionToJsonText(Action action);
Action actionFromJsonText(const QString& text);

Direction actionDirection(Action action);

} // namespace Stand
} // namespace Ryn

Q_DECLARE_METATYPE(Ryn::Action)
