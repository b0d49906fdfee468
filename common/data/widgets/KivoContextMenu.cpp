/*
 * Builds a menu whose actions store their value in m_selected, which execAt clears before each run
 * so that a dismissed menu leaves no earlier choice.
 */
#include "common/data/widgets/KivoContextMenu.h"

KivoContextMenu::KivoContextMenu(const QString& title, QWidget* parent, const QStringList& texts,
                                 const QStringList& values)
    : QMenu(title, parent)
{
    const QString separator = QLatin1String(kSeparator);
    if (texts.size() - texts.count(separator) != values.size())
        return;
    int separators = 0;
    for (int i = 0; i < texts.size(); ++i) {
        if (texts.at(i) == separator) {
            ++separators;
            addSeparator();
            continue;
        }
        // Separators have no value, so their count is taken off: in A, SEPARATOR, B the entry B at
        // index 2 takes the value at index 1.
        const QString value = values.at(i - separators);
        addAction(texts.at(i), this, [this, value] { m_selected = value; });
    }
}

void KivoContextMenu::execAt(const QPoint& position, QAction* at)
{
    m_selected.clear();
    exec(position, at);
}

#include "moc_KivoContextMenu.cpp"
