/*
 * Read-only access to an ordered list of texts, whole or by index.
 */
#pragma once

#include <QString>
#include <QStringList>

class ITranslationListGetter
{
public:
    virtual ~ITranslationListGetter() = default;
    virtual QStringList texts() const = 0;
    virtual QString text(int index) const = 0;
    virtual int count() const = 0;
};
