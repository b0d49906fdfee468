#pragma once

#include <QObject>

namespace Ryn {

// The column words of the report tables.
class PdfTrProvider : public QObject
{
    Q_OBJECT
public:
    PdfTrProvider();

    // 0 "Time", 1 "Distance", 2 "Position", 3 "Force"; empty for other keys.
    QString text(int key) const;
};

} // namespace Ryn
