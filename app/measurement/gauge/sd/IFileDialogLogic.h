#pragma once

#include <QByteArrayList>

namespace Ryn::Fg::Sd {

// What the preview of one SD file asks of its logic.
class IFileDialogLogic
{
public:
    virtual ~IFileDialogLogic() = default;
    virtual void onSaveClicked() = 0;
    virtual void onUseClicked() = 0;
    virtual const QByteArray& fileName() const = 0;
    virtual const QByteArrayList& fileData() const = 0;
};

} // namespace Ryn::Fg::Sd
