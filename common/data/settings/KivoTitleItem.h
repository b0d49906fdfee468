#pragma once

#include "common/data/settings/KivoAbstractItem.h"
#include "common/shell/translation/TranslatedText.h"

namespace Common::KivoModel {

// A title row or a parameter's name: a fixed or translated text, never edited.
class KivoTitleItem : public KivoAbstractItem
{
public:
    // Shows "Not specified".
    KivoTitleItem();
    explicit KivoTitleItem(const QString& text);
    explicit KivoTitleItem(const TranslatedText& text);

    bool setEditorData(QWidget* editor) override;
    void setModelData(QWidget* editor) override;
    // Re-stores the translated text; an empty one keeps the current text.
    void retranslate() override;

private:
    TranslatedText m_text;
};

} // namespace Common::KivoModel
