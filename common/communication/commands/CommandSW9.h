#pragma once

#include "common/communication/commands/CommandCommon.h"
#include "common/communication/records/DeviceInfo.h"

#include <QList>

namespace Common::Communication {

// Reads a scale-like device's identification. The reply is a block of lines
// without an end marker, so the command collects every line until the reply
// time ends and extracts the fields then.
class CommandSW9 : public CommandCommon
{
    Q_OBJECT
public:
    // requireReply non-zero: valid only when at least one line came.
    CommandSW9(bool readFirmwareLine, int requireReply);

    QByteArray request() const override;
    bool processLine(const QByteArray& line) override;
    void onTimeout() override;

    bool isValid() const { return m_valid; }
    DeviceInfo deviceInfo() const { return m_info; }
    // Reply line 4, the device's parameter line.
    QString paramsLine() const { return m_paramsLine; }

private:
    void extractInfo();

    QList<QByteArray> m_lines;
    bool m_readFirmwareLine;
    QString m_paramsLine;
    bool m_requireReply;
    bool m_valid = false;
    DeviceInfo m_info;
};

} // namespace Common::Communication
