/*
 * Lends out the subclass's file as a device and adds the text flag to open modes.
 */
#include "common/data/files/AbstractFileWrapper.h"

#include <QFileDevice>

namespace Common {

QIODevice* AbstractFileWrapper::device()
{
    return &file();
}

QIODevice::OpenMode AbstractFileWrapper::withText(QIODevice::OpenMode mode, bool text)
{
    return text ? mode | QIODevice::Text : mode;
}

} // namespace Common
