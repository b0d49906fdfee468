#pragma once

#include "common/data/reports/ReportTemplate.h"

#include <QByteArray>
#include <QString>

namespace Common::Reports {

// Reads the XML template format described in TemplateFormat.md. Anything the
// format does not know, or a number that is not a finite size, refuses the
// whole template, so a typo shows up as a template that does not load.
class ReportTemplateReader
{
public:
    // False with a reason in error() when the bytes are not a template.
    bool read(const QByteArray& bytes, ReportTemplate* out);
    QString error() const { return m_error; }

    // "Total: $P{page} $V{x}" into its parts; unknown markers stay literal.
    static QVector<ReportTextPart> parseText(const QString& text);

private:
    bool fail(const QString& reason);

    QString m_error;
};

} // namespace Common::Reports
