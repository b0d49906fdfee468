#pragma once

#include "app/measurement/gauge/sd/IBroker.h"

#include <QByteArrayList>
#include <QObject>

namespace Ryn::Fg {
class AbstractSdInterface;
}

namespace Ryn::Fg::Sd {

// Between the dialog logic and the SD interface: collects the listed names
// and hands each outcome to the receiver of the latest request.
class Broker : public QObject, public IBroker
{
    Q_OBJECT
public:
    explicit Broker(AbstractSdInterface& sd, QObject* parent = nullptr);

    bool requestFileList(IFileListReceiver& receiver) override;
    bool requestFileData(IFileDataReceiver& receiver, const QByteArray& name) override;
    void cancelFileData() override;
    Hold hold() const override;
    void setHoldListener(std::function<void()> listener) override;

public slots:
    void onFileNameEntry(QByteArray filename);
    void onFileNameReadFinish(bool success);
    void onFileData(bool success, QByteArrayList data);
    void onFileProgress(int linesReceived, int linesExpected);

private:
    AbstractSdInterface& m_sd;
    QByteArrayList m_names;
    IFileListReceiver* m_listReceiver = nullptr;
    IFileDataReceiver* m_dataReceiver = nullptr;
    std::function<void()> m_holdListener;
};

} // namespace Ryn::Fg::Sd
