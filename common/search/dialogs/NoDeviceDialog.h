#pragma once

#include "common/search/dialogs/TutorialDialog.h"

#include <QDialog>

class QPushButton;

namespace Common {

// The notice after a search that found nothing; Help opens the cabling
// tutorial, which keeps its page for as long as the notice lives.
class NoDeviceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NoDeviceDialog(QWidget* parent = nullptr);

    TutorialDialog& tutorial() { return m_tutorial; }
    QPushButton* helpButton() const { return m_helpButton; }
    QPushButton* okButton() const { return m_okButton; }

private:
    QPushButton* m_helpButton;
    QPushButton* m_okButton;
    TutorialDialog m_tutorial;
};

} // namespace Common
