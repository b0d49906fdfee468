#pragma once

#include <QObject>
#include <QVariant>

namespace Ryn::Fg {

// Values under integer ids; valueChanged tells which one to read again.
class AbstractSimpleDataModel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QVariant value(int valId) const = 0;

signals:
    void valueChanged(int valId);
};

} // namespace Ryn::Fg
