/*
 * Makes text items that carry the id -1 and refuse editing: the constructors clear the editable
 * flag and store the text with setValue, and the two editor hooks leave the editor alone.
 */
#include "common/data/settings/KivoTitleItem.h"

#include "common/data/settings/KivoModelTrProvider.h"

namespace Common::KivoModel {

namespace {

const KivoModelTrProvider& sharedProvider()
{
    // Built on first use and kept until the program ends, so the address handed to a
    // TranslatedText stays valid.
    static const KivoModelTrProvider provider;
    return provider;
}

constexpr int kNoParameter = -1;

} // namespace

KivoTitleItem::KivoTitleItem()
    : KivoTitleItem(TranslatedText(&sharedProvider(), KivoModelTrProvider::NotSpecified))
{
}

KivoTitleItem::KivoTitleItem(const QString& text)
    : KivoAbstractItem(kNoParameter)
{
    setEditable(false);
    setValue(text);
}

KivoTitleItem::KivoTitleItem(const TranslatedText& text)
    : KivoAbstractItem(kNoParameter)
    , m_text(text)
{
    setEditable(false);
    setValue(m_text.text());
}

bool KivoTitleItem::setEditorData(QWidget*)
{
    return true;
}

void KivoTitleItem::setModelData(QWidget*)
{
}

void KivoTitleItem::retranslate()
{
    const QString translated = m_text.text();
    if (!translated.isEmpty())
        setValue(translated);
}

} // namespace Common::KivoModel
