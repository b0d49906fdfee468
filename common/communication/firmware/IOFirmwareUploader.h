#pragma once

#include <QObject>

#include <memory>

namespace Common::Communication {

class CInterface;
class IFirmwareFileDataIterator;
class ILogger;

// Uploads a firmware file over an open link. Set the boot-loader choice and
// the file, then the link and start, in the uploader's own thread; the
// outcome comes only through the three signals.
class IOFirmwareUploader : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;
    virtual void setInterface(CInterface* iface) = 0;
    virtual void setUseBootloader(bool use) = 0;
    virtual void setFileIterator(std::shared_ptr<IFirmwareFileDataIterator> file) = 0;
    // Where the uploader logs what it writes; null for no log.
    virtual void setLogger(ILogger* logger) = 0;
    // From any thread: an upload that still waits for the device's first
    // sign, with nothing written yet, gives up and finishes with 0. False
    // when it is past that point or cannot be asked.
    virtual bool requestCancel() { return false; }

signals:
    // 1 success, 0 failure; once per upload.
    void uploadFinished(int result);
    // 1..100
    void uploadProgress(int percent);
    // A FirmwareUploadState code.
    void uploadState(int code);
};

} // namespace Common::Communication
