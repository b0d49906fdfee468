#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace Ryn::Stand::RunContext {

// The report metadata of a stand run.
struct RunContext
{
    QString author;
    QDate date;
    QTime time;
    QString title;
    QString introduction;
    QString summary;
    QString header;
    QString footer;
    // -1 while no peak result is marked.
    qint32 peakIndex = -1;
};

} // namespace Ryn::Stand::RunContext
