#pragma once

#include <QByteArrayList>
#include <QString>

class QWidget;

namespace Ryn::Fg::Sd {

// The SD-card dialog as its logic drives it.
class IDialog
{
public:
    virtual ~IDialog() = default;
    virtual void setFileList(const QByteArrayList& names) = 0;
    virtual QWidget* widget() = 0;
    virtual void setStatusText(const QString& text) = 0;
    virtual void setControlsEnabled(bool enabled) = 0;
    // The progress of a file read and its Cancel, shown only during one.
    virtual void showReadProgress(bool shown) = 0;
    // linesExpected -1: not known yet.
    virtual void setReadProgress(int linesReceived, int linesExpected) = 0;
    virtual void setCancelEnabled(bool enabled) = 0;
};

} // namespace Ryn::Fg::Sd
