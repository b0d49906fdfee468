#pragma once

#include <QByteArray>

namespace Ryn::Fg::Sd {

class IDialog;

// What the SD-card dialog asks of its logic.
class IDialogLogic
{
public:
    virtual ~IDialogLogic() = default;
    virtual void setDialog(IDialog* dialog) = 0;
    virtual void readFileList() = 0;
    virtual void readFileData(const QByteArray& name) = 0;
    // Calls off a file read under way; nothing else.
    virtual void cancelFileData() = 0;
    // The dialog is built: the list is asked for before it shows.
    virtual void start() = 0;
};

} // namespace Ryn::Fg::Sd
