#pragma once

#include <QDialog>

namespace Ryn::Fg::Sd {

class IFileDialogLogic;

// The text of one file of the SD card, with "Save file", "Use file data"
// and "Close"; neither of the first two closes it. The gauge's bytes are
// shown as plain text.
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
};

} // namespace Ryn::Fg::Sd
