/*
 * Looks up source texts by key and asks the application's translators on each call, so no
 * translation is stored here. A key missing from the table comes back as a null pointer and ends
 * as an empty text before Qt is asked.
 */
#include "common/shell/translation/TrProviderBase.h"

#include <QCoreApplication>

namespace Common {

TrProviderBase::TrProviderBase(std::initializer_list<const char*> sourceTexts, QObject* parent)
    : QObject(parent)
{
    int key = 0;
    for (const char* text : sourceTexts)
        m_sourceTexts.insert(key++, text);
}

TrProviderBase::TrProviderBase(const QHash<int, const char*>& sourceTexts, QObject* parent)
    : QObject(parent)
    , m_sourceTexts(sourceTexts)
{
}

QString TrProviderBase::translate(int key) const
{
    const char* text = m_sourceTexts.value(key, nullptr);
    if (text == nullptr)
        return QString();
    // The most derived class's name is the context the catalogues use.
    return QCoreApplication::translate(metaObject()->className(), text);
}

QString TrProviderBase::sourceText(int key) const
{
    // Same lookup as translate(), but no catalogue is consulted.
    const char* text = m_sourceTexts.value(key, nullptr);
    return text == nullptr ? QString() : QString::fromUtf8(text);
}

} // namespace Common

#include "moc_TrProviderBase.cpp"
