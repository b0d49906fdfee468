#pragma once

#include <QByteArrayList>
#include <QObject>

namespace Ryn::Fg {

// The gauge's SD card as a small asynchronous service: a request is
// accepted or not, its outcome arrives as signals.
class AbstractSdInterface : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool readFileList() = 0;
    virtual bool readFile(const QByteArray& name) = 0;

signals:
    void sdFileNameEntry(QByteArray filename);
    void sdFileNameReadFinish(bool success);
    void sdFileData(bool success, QByteArrayList data);
};

} // namespace Ryn::Fg
