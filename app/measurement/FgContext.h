#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace Ryn::Fg::RunContext {

// The report metadata of a force-gauge run.
struct Context
{
    QString author;
    QDate date;
    QTime time;
    QString title;
    QString introduction;
    QString summary;
    QString header;
    QString footer;
};

} // namespace Ryn::Fg::RunContext
