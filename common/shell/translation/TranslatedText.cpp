/*
 * Resolves a provider and key to text on demand, with an optional last step applied to the result.
 */
#include "common/shell/translation/TranslatedText.h"

#include "common/shell/translation/ITranslationProvider.h"

namespace Common {

TranslatedText::TranslatedText(const ITranslationProvider* provider, qint32 key,
                               PostProcessor postProcessor)
    : m_provider(provider)
    , m_key(key)
    , m_postProcessor(std::move(postProcessor))
{
}

QString TranslatedText::text() const
{
    // A default-constructed object has no provider and reads as empty.
    if (m_provider == nullptr)
        return QString();
    const QString translated = m_provider->translate(m_key);
    return m_postProcessor ? m_postProcessor(translated) : translated;
}

} // namespace Common
