#pragma once

#include "common/communication/commands/Command.h"

namespace Common::Communication {

// One S19 firmware line; the device answers "f1", "f2" or "f3", read into
// resultCode 1, 2 or 3. Any other reply fails the command.
class CommandSendFwLineS19 : public Command
{
    Q_OBJECT
public:
    explicit CommandSendFwLineS19(QObject* parent = nullptr);

    // The caller supplies the line end.
    void setLine(const QByteArray& line) { m_line = line; }
    int resultCode() const { return m_resultCode; }

    bool handleLine(const QByteArray& line) override;
    QByteArray request() const override;

private:
    qint32 m_resultCode = 0;
    QByteArray m_line;
};

} // namespace Common::Communication
