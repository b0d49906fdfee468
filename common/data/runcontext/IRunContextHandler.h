#pragma once

#include <QString>
#include <QVariant>

namespace Common {

// Reads and writes the values of one run-context record by id.
class IRunContextHandler
{
public:
    virtual ~IRunContextHandler() = default;
    // A variant of the id's own type; others change nothing.
    virtual void setValue(int id, const QVariant& value) = 0;
    // Converted with the id's converter (dates "dd-MM-yyyy", times "hh:mm:ss").
    virtual void setText(int id, const QString& text) = 0;
    virtual QVariant value(int id) const = 0;
    virtual QString text(int id) const = 0;
};

} // namespace Common
