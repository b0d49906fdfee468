#pragma once

#include "common/shell/translation/ITranslationListGetter.h"
#include "common/shell/translation/TranslatedText.h"

#include <QVector>

// An ordered list of translated texts for combo boxes and enumeration filters;
// every read follows the current language.
class TranslationListGetter : public ITranslationListGetter
{
public:
    TranslationListGetter() = default;
    explicit TranslationListGetter(const QVector<Common::TranslatedText>& texts);
    TranslationListGetter(const QVector<int>& keys, const ITranslationProvider* provider);

    QStringList texts() const override;
    // Empty for an index outside 0 .. count() - 1.
    QString text(int index) const override;
    int count() const override;

private:
    QVector<Common::TranslatedText> m_texts;
};
