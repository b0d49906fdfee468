/*
 * Offers a choice cell over a fixed list of names, either plain or translated. Each constructor
 * wraps its list in a matching name getter and hands it to the combo box base, which owns it and
 * does the rest.
 */
#include "common/data/settings/KivoListItem.h"

#include "common/data/settings/IListItemNameGetter.h"
#include "common/shell/translation/TranslationListGetter.h"

namespace Common::KivoModel {

namespace {

class StringListNameGetter : public IListItemNameGetter
{
public:
    explicit StringListNameGetter(const QStringList& names)
        : m_names(names)
    {
    }
    // QStringList::value gives an empty string for an index outside the list, where at() would not
    // be allowed.
    QString name(int index) const override { return m_names.value(index); }
    int count() const override { return m_names.size(); }

private:
    QStringList m_names;
};

// Asks for the text on each call instead of keeping the strings, so a name is looked up when it is
// needed.
class TrListNameGetter : public IListItemNameGetter
{
public:
    explicit TrListNameGetter(const QVector<TranslatedText>& names)
        : m_names(names)
    {
    }
    QString name(int index) const override { return m_names.text(index); }
    int count() const override { return m_names.count(); }

private:
    TranslationListGetter m_names;
};

} // namespace

KivoListItem::KivoListItem(int id, const QStringList& names, int initialIndex)
    : KivoAbstractComboBoxItem(id, new StringListNameGetter(names), initialIndex)
{
}

KivoListItem::KivoListItem(int id, const QVector<TranslatedText>& names, int initialIndex)
    : KivoAbstractComboBoxItem(id, new TrListNameGetter(names), initialIndex)
{
}

} // namespace Common::KivoModel
