#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

namespace TestSupport {

// One step of a table row's script of user actions: a word with an optional
// number behind it ("type150").
struct ScriptStep
{
    QString token;
    QString action;
    int value = 0;
    bool valid = false;
};

// "type150 enter" gives {type, 150} and {enter, 0}; a token of another form
// comes back not valid.
inline QList<ScriptStep> scriptSteps(const QString& script)
{
    static const QRegularExpression form(QStringLiteral("^([a-z]+)(\\d*)$"));
    QList<ScriptStep> steps;
    for (const QString& token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = form.match(token);
        steps.append({token, match.captured(1), match.captured(2).toInt(), match.hasMatch()});
    }
    return steps;
}

} // namespace TestSupport
