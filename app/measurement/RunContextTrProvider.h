#pragma once

#include <QObject>

namespace Ryn {

// Translated names of the run-context values of both devices.
class RunContextTrProvider : public QObject
{
    Q_OBJECT
public:
    explicit RunContextTrProvider(QObject* parent = nullptr);

    // "Author" ... "Footer", "Plot", "Data" for ids 0-9.
    QString fgValueName(int id) const;
    // "Author" ... "Footer", "Time plot", "Distance plot", "Data" for ids 0-10.
    QString standValueName(int id) const;
};

} // namespace Ryn
