#pragma once

#include <QString>

#include <functional>

class ITranslationProvider;

namespace Common {

// One text of one provider. It never caches a translation: each text() asks
// the provider again, so it always follows the current language.
class TranslatedText
{
public:
    using PostProcessor = std::function<QString(const QString&)>;

    TranslatedText() = default;
    TranslatedText(const ITranslationProvider* provider, qint32 key,
                   PostProcessor postProcessor = {});

    QString text() const;

    const ITranslationProvider* provider() const { return m_provider; }
    qint32 key() const { return m_key; }

private:
    const ITranslationProvider* m_provider = nullptr;
    qint32 m_key = 0;
    PostProcessor m_postProcessor;
};

} // namespace Common
