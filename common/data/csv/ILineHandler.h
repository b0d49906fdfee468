#pragma once

#include <QStringList>

namespace Common::CSV {

// Takes the data lines of a file being loaded.
class ILineHandler
{
public:
    virtual ~ILineHandler() = default;
    // False refuses the line and stops the load; errorText() then says why,
    // as rich text: its own "<br>" is markup, and any text of the file it
    // quotes is escaped by the handler (QString::toHtmlEscaped).
    virtual bool handleLine(const QStringList& cells) = 0;
    virtual QString errorText() const = 0;
    // The file's header line showed the column separator the file was written
    // with; called as that line is read. Numbers follow it: a comma can be
    // their decimal mark only where it is no separator.
    virtual void useFileSeparator(const QString& /*separator*/) {}
};

} // namespace Common::CSV
