#pragma once

#include <QDialog>

class QLabel;

namespace Ryn::Fg::Sd {

class IFileDialogLogic;

// The text of one file of the SD card, with "Save file", "Use file data"
// and "Close"; neither of the first two closes it. The gauge's bytes are
// shown as plain text; a file that cannot be taken as run data says why
// below them.
class DialogSdFile : public QDialog
{
    Q_OBJECT
public:
    explicit DialogSdFile(IFileDialogLogic& logic, QWidget* parent = nullptr);

public slots:
    void onCloseClicked();
    void onSaveClicked();
    void onUseClicked();

private:
    IFileDialogLogic& m_logic;
    QLabel* m_refusal;
};

} // namespace Ryn::Fg::Sd
