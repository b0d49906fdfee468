/*
 * Translates an Action into what other parts need: a translated text for display, a fixed text for
 * JSON and back, and a Direction. Display texts depend on the stand's orientation and the
 * language, so they can't identify an action; the JSON texts can.
 */
#include "app/stand/programs/Action.h"

#include <QCoreApplication>
#include <QMap>

namespace Ryn::Stand {

QString actionDisplayText(Action action, bool vertical)
{
    switch (action) {
    case Action::MoveUpLeft:
        // "QObject" is the context the translations are looked up in; with another one, the
        // existing entries would not be found.
        return vertical ? QCoreApplication::translate("QObject", "Move up")
                        : QCoreApplication::translate("QObject", "Move left");
    case Action::MoveDownRight:
        return vertical ? QCoreApplication::translate("QObject", "Move down")
                        : QCoreApplication::translate("QObject", "Move right");
    case Action::Hold:
        return QCoreApplication::translate("QObject", "Hold");
    case Action::ConstForce:
        return QCoreApplication::translate("QObject", "Const force");
    default:
        return QCoreApplication::translate("QObject", "Action unknown");
    }
}

QStringList actionDisplayTexts(const QList<Action>& actions, bool vertical)
{
    QStringList texts;
    texts.reserve(actions.size());
    for (Action action : actions)
        texts << actionDisplayText(action, vertical);
    return texts;
}

// These texts are what actionFromJsonText recognises, so changing one makes documents that contain
// the old text read as Unknown.
QString actionToJsonText(Action action)
{
    switch (action) {
    case Action::MoveUpLeft:
        return QStringLiteral("Move UL");
    case Action::MoveDownRight:
        return QStringLiteral("Move DR");
    case Action::Hold:
        return QStringLiteral("Hold");
    case Action::ConstForce:
        return QStringLiteral("Const Force");
    default:
        return QStringLiteral("Unknown");
    }
}

Action actionFromJsonText(const QString& text)
{
    static const QMap<QString, Action> table = [] {
        QMap<QString, Action> map;
        // The table is built once from actionToJsonText, so both directions agree. A new action
        // must be added to this list or it reads back as Unknown.
        for (Action action : {Action::MoveUpLeft, Action::MoveDownRight, Action::Hold, Action::ConstForce})
            map.insert(actionToJsonText(action), action);
        return map;
    }();
    // The match is exact, including case: "Hold" is found, "hold" gives Unknown.
    return table.value(text, Action::Unknown);
}

Direction actionDirection(Action action)
{
    switch (action) {
    case Action::MoveUpLeft:
        return Direction::UpLeft;
    case Action::MoveDownRight:
        return Direction::DownRight;
    // Hold and ConstForce have no direction of travel, so they end up here as well.
    default:
        return Direction::Unknown;
    }
}

} // namespace Ryn::Stand
