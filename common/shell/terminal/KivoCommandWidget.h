#pragma once

#include <QWidget>

class KivoContextMenu;
class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

// One terminal row: the command line, its CR/LF box and a send button. The
// line's context menu offers ready-made commands; choosing one fills the
// line without sending.
class KivoCommandWidget : public QWidget
{
    Q_OBJECT
public:
    KivoCommandWidget(QWidget* parent, KivoContextMenu* menu);

    QLineEdit* commandLine() const { return m_command; }
    QCheckBox* crlfBox() const { return m_crlfBox; }
    QPushButton* sendButton() const { return m_sendButton; }

    // The row's text with "\r" and "\n" escapes expanded, and CR LF when ticked.
    QString outgoingText() const;

signals:
    void sendString(QString str);

public slots:
    void showContextMenu(const QPoint& point);
    void sendClicked();

private:
    QHBoxLayout* m_horizontalLayout_2;
    QHBoxLayout* m_horizontalLayout;
    QLineEdit* m_command;
    QCheckBox* m_crlfBox;
    QPushButton* m_sendButton;
    KivoContextMenu* m_menu;
};
