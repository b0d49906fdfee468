#pragma once

#include <QByteArrayList>

namespace Ryn::Fg::Sd {

// What the preview of one SD file asks of its logic.
class IFileDialogLogic
{
public:
    // How "Use file data" ended: handed to the run, or not taken and why.
    enum class Use { Taken, Unusable, NoSamples };

    virtual ~IFileDialogLogic() = default;
    virtual void onSaveClicked() = 0;
    virtual Use onUseClicked() = 0;
    virtual const QByteArray& fileName() const = 0;
    virtual const QByteArrayList& fileData() const = 0;
};

} // namespace Ryn::Fg::Sd
