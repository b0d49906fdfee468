#pragma once

#include "common/data/settings/IListItemNameGetter.h"
#include "common/shell/translation/TranslationListGetter.h"

namespace Common::KivoModel {

// Translated names where the entry that stands for "use the system's own
// setting" also shows the system's current value: "Name (x)".
class AbstractSystemItemNameGetter : public IListItemNameGetter
{
public:
    AbstractSystemItemNameGetter(const TranslationListGetter& names, int systemIndex);

    QString name(int index) const override;
    int count() const override;
    virtual QString systemValue() const = 0;

private:
    TranslationListGetter m_names;
    qint32 m_systemIndex;
};

} // namespace Common::KivoModel
