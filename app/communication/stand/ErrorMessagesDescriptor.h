#pragma once

#include "app/communication/stand/ErrorMessages.h"

#include <QObject>
#include <QString>

namespace Ryn::ErrorMessages {

// Words the stand's error replies for the user, in the current language.
class Descriptor : public QObject
{
    Q_OBJECT
public:
    explicit Descriptor(QObject* parent = nullptr);

    QString text(Type type) const;
};

} // namespace Ryn::ErrorMessages
