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
    // Calls off the file read under way, which then ends as failed once the
    // gauge has sent the rest of the file. False: there was none to call off.
    virtual bool cancelReadFile() = 0;
    // A gauge is on the link.
    virtual bool isConnected() const { return true; }
    // A called-off file's rest is still coming: no request is taken.
    virtual bool calledOffFileComing() const { return false; }

signals:
    void sdFileNameEntry(QByteArray filename);
    void sdFileNameReadFinish(bool success);
    void sdFileData(bool success, QByteArrayList data);
    // Lines of the file read so far; linesExpected -1 while its count is unknown.
    void sdFileProgress(int linesReceived, int linesExpected);
    // The link or the gauge's work changed: isConnected() and
    // calledOffFileComing() may tell otherwise now.
    void gaugeStateChanged();
};

} // namespace Ryn::Fg
