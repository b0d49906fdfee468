#pragma once

#include "common/communication/commands/Command.h"

#include <QList>

namespace Ryn::Communication {

// Lists the files on the gauge's SD card: "SV?" answered by the names between
// "MV_LIST_START" and "MV_LIST_STOP". Names are kept exactly as received.
class SdFileList : public Common::Communication::Command
{
    Q_OBJECT
public:
    explicit SdFileList(QObject* parent = nullptr);

    bool handleLine(const QByteArray& line) override;
    QByteArray request() const override;
    // A long list keeps the command alive while its names arrive.
    bool extendTimeout() override { return m_inList; }
    // A repeated request is answered by the whole list again.
    void beforeResend() override;

    QList<QByteArray> fileNames() const { return m_fileNames; }

private:
    QList<QByteArray> m_fileNames;
    bool m_inList = false;
};

} // namespace Ryn::Communication
