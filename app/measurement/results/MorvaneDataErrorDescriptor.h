#pragma once

#include <QObject>

// The translation context of the messages that refuse a data line of a
// result file; each builder returns the translated, filled-in text. The texts
// are rich text: their "<br>" is markup, and what came from the file (cells,
// units) is escaped here, so the message box shows it as written; a long one
// is quoted by its start and length.
class MorvaneDataErrorDescriptor : public QObject
{
    Q_OBJECT
public:
    static QString invalidFieldsCount(int expected, int actual);
    static QString timeParseError(const QString& cell);
    static QString forceParseError(const QString& cell);
    static QString positionParseError(const QString& cell);
    static QString distanceParseError(const QString& cell);
    // The times as the caller writes them.
    static QString timeOrderError(const QString& previous, const QString& current);
    // The header names units the run cannot show (other than N and mm, or
    // lbf and in, or none at all).
    static QString unsupportedUnits(const QString& units);
    // A line with values beyond the file's columns.
    static QString valuesBeyondColumns(int columns, int cells);
    // A force gauge's result file offered to the stand page.
    static QString forceGaugeFile();
    // A stand's result file offered to the gauge page.
    static QString standFile();
};
