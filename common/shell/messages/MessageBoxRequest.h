#pragma once

#include <QMessageBox>
#include <QString>

namespace Common {

// One message box, described by value; queues keep their own copies.
struct MessageBoxRequest
{
    QString text;                                 // plain or rich text
    qint32 icon = QMessageBox::NoIcon;            // a QMessageBox::Icon
    qint32 textFormat = Qt::AutoText;             // a Qt::TextFormat
};

} // namespace Common
