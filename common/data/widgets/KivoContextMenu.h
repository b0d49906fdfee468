#pragma once

#include <QMenu>
#include <QStringList>

// A menu of entry texts, each standing for a value; "SEPARATOR" entries are
// separators and take no value. When the entries and values do not pair up
// the menu stays empty.
class KivoContextMenu : public QMenu
{
    Q_OBJECT
public:
    static constexpr const char* kSeparator = "SEPARATOR";

    KivoContextMenu(const QString& title, QWidget* parent, const QStringList& texts,
                    const QStringList& values);

    // Runs the menu modally; afterwards selectedText is empty when nothing was chosen.
    void execAt(const QPoint& position, QAction* at = nullptr);
    QString selectedText() const { return m_selected; }

signals:
    void inputData(QString data);

private:
    QString m_selected;
};
