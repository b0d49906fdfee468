/*
 * Keeps provider and key pairs in display order and resolves them on every read. An index is a
 * position, not a key: built from keys {5, 2}, text(0) gives the text of key 5.
 */
#include "common/shell/translation/TranslationListGetter.h"

TranslationListGetter::TranslationListGetter(const QVector<Common::TranslatedText>& texts)
    : m_texts(texts)
{
}

TranslationListGetter::TranslationListGetter(const QVector<int>& keys,
                                             const ITranslationProvider* provider)
{
    // Only the provider's address is kept, so it must outlive this list.
    m_texts.reserve(keys.size());
    for (int key : keys)
        m_texts.append(Common::TranslatedText(provider, key));
}

QStringList TranslationListGetter::texts() const
{
    QStringList result;
    result.reserve(m_texts.size());
    for (const Common::TranslatedText& text : m_texts)
        result.append(text.text());
    return result;
}

QString TranslationListGetter::text(int index) const
{
    if (index < 0 || index >= m_texts.size())
        return QString();
    return m_texts.at(index).text();
}

int TranslationListGetter::count() const
{
    return m_texts.size();
}
