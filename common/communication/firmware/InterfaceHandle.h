#pragma once

#include <QByteArray>
#include <QString>

namespace Common::Communication {

class CInterface;
class ILogger;

// Blocking helper over a link for the firmware uploaders: serial settings,
// logged writes and timed waits. The waits run a nested event loop, so the
// calling thread keeps serving its events meanwhile.
class InterfaceHandle
{
public:
    static constexpr int kFirstByteWaitMs = 1000;
    // A read of n lines gives up after n times this many chunks.
    static constexpr int kChunksPerLine = 400;

    enum ExchangeResult : int {
        Expected = 1,
        Failed = 2,
        TimedOut = 3,
    };

    void setInterface(CInterface* iface) { m_iface = iface; }
    CInterface* interface() const { return m_iface; }
    void setLogger(ILogger* logger) { m_logger = logger; }
    ILogger* logger() const { return m_logger; }
    void setLogging(bool on) { m_logging = on; }
    bool logging() const { return m_logging; }

    bool isSerial() const;
    // 0 without serial settings.
    int baudRate() const;
    // True for a link without serial settings.
    bool setBaudRate(int baud);
    QString description() const;

    bool writeLogged(const QByteArray& data);
    // Everything the link holds once it signals data; false when ms pass first.
    bool waitForData(QByteArray& out, int ms);
    bool readLines(QByteArray& out, int lines, int ms);
    int sendExpecting(const QByteArray& bytes, const QByteArray& expected, int lines, int ms,
                      int tries);
    int sendAndRead(const QByteArray& bytes, QByteArray* out, int lines, int ms, int tries);
    bool sendExpectingFirstByte(const QByteArray& bytes, int tries, char expected,
                                int waitMs = kFirstByteWaitMs);

private:
    bool logs() const { return m_logger && m_logging; }

    CInterface* m_iface = nullptr;
    ILogger* m_logger = nullptr;
    bool m_logging = true;
};

} // namespace Common::Communication
