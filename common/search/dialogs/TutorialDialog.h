#pragma once

#include <QDialog>

class QComboBox;
class QStackedWidget;

namespace Common {

// How an instrument is cabled to the computer, one page an interface
// (RS232, USB, Ethernet) chosen in the combo box.
class TutorialDialog : public QDialog
{
    Q_OBJECT
public:
    enum Page : int { Rs232Page = 0, UsbPage = 1, EthernetPage = 2 };

    explicit TutorialDialog(QWidget* parent = nullptr);

    QComboBox* interfaceBox() const { return m_comboBox; }
    QStackedWidget* pages() const { return m_stackedWidget; }

private:
    QComboBox* m_comboBox;
    QStackedWidget* m_stackedWidget;
};

} // namespace Common
