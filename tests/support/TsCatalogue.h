#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace TestSupport {

// One message of a Qt Linguist catalogue (.ts).
struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    QString english; // the English wording where it is not the source text
    QStringList translations; // one, or the plural forms
    bool numerus = false;
    bool finished = true; // the translation carries no type ("unfinished", "vanished", ...)
    QString type;
};

// Reads every message of a catalogue, including those without a
// translation element (as lupdate writes them for new texts). Characters
// that XML cannot hold (<byte value="xd"/>) are decoded. On failure the
// reason goes to *error.
QList<TsMessage> readTsCatalogue(const QString& path, QString* error);

} // namespace TestSupport
