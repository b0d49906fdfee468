#pragma once

#include "common/data/files/IFileWrapper.h"

#include <QIODevice>

class QFileDevice;

namespace Common {

// Hands out the wrapped file as a plain device.
class AbstractFileWrapper : public IFileWrapper
{
public:
    QIODevice* device() override;

protected:
    static QIODevice::OpenMode withText(QIODevice::OpenMode mode, bool text);
    virtual QFileDevice& file() = 0;
};

} // namespace Common
