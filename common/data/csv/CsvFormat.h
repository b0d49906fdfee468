#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Common::CSV {

// Used where the settings give no column separator; also what stands
// between a metadata name and its value.
inline const QString kDefaultSeparator = QStringLiteral(";\t");
inline const QString kMetaDataSeparator = QStringLiteral(";\t");
inline const QChar kHeaderMark = QLatin1Char('#');

// Metadata written before the header: (name, value) in file order.
using MetaDataList = QList<QPair<QString, QString>>;

// The separator in force: the given text, or the default when it is empty.
QString effectiveSeparator(const QString& separator);

// Backslash, CR, LF and TAB become "\\", "\r", "\n" and "\t", so that a value
// stays on its line.
QString escapeMetaValue(const QString& value);
// Undoes escapeMetaValue(); a backslash before any other character, or last,
// stays as it is.
QString unescapeMetaValue(const QString& value);

// Each cell followed by the separator (no line end).
QString joinCells(const QStringList& cells, const QString& separator);

// True when the line joinCells() makes, read back with CR and LF dropped and
// split at the separator (the empty piece after the last one dropped), gives
// the same cells. Checked cell by cell, without building the line.
bool cellsSplitBack(const QStringList& cells, const QString& separator);

// The column separator a header line (the text after "#") was written with,
// when it tells one unambiguously: the line ends with it, as every line this
// program writes does, and it leaves no header cell empty. Candidates are the
// separators the settings offer, the default one and `configured`; of those
// the line ends with, the longest wins (";"+TAB over TAB). Empty otherwise.
QString separatorOfHeader(const QString& header, const QString& configured);

// The columns a line's cells fill: up to the last one that is not empty, so
// the empty piece after the trailing separator does not count.
int usedCells(const QStringList& cells);

// The name of a header cell such as "Time [ms]": the text before the first
// "[", trimmed; the unit: the text between the first "[" and the first "]".
QString nameOfHeader(const QString& cell);
QString unitOfHeader(const QString& cell);

} // namespace Common::CSV
