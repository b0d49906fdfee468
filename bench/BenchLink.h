#pragma once

// A stand-in byte link for the receive-path benchmarks.
#include "common/communication/links/CInterface.h"

#include <QList>

#include <utility>

namespace Bench {

// A link whose reads hand out prepared blocks, one per readyRead.
class BlockLink : public Common::Communication::CInterface
{
public:
    QByteArray pending;
    const QString m_description = serialDescription();

    static QString serialDescription()
    {
        return QStringLiteral("%1 (%2,%3)").arg(QStringLiteral("ttyUSB0"), QStringLiteral("USB"))
            .arg(115200);
    }

    bool open() override { return true; }
    bool write(const QByteArray&) override { return true; }
    QByteArray readAll() override { return std::exchange(pending, QByteArray()); }
    bool close() override { return true; }
    void discardInput() override {}
    // Prepared once: formatting a link's description is the link's cost,
    // not the engine's, and is timed apart by bench_stand_engine.
    QString description() const override { return m_description; }
    ISerialInterfaceSettings* serialSettings() override { return nullptr; }
    int interfaceType() const override { return Serial; }
    Common::Communication::ConnectionInfo connectionInfo() const override { return {}; }
    void deliver(const QByteArray& block)
    {
        pending = block;
        emit readyRead();
    }
};

// The received bytes as the link hands them out: one line a block when
// blockSize is 0, else blocks of blockSize bytes.
inline QList<QByteArray> cutBlocks(const QByteArray& all, int blockSize)
{
    QList<QByteArray> blocks;
    if (blockSize == 0) {
        int from = 0;
        int at;
        while ((at = all.indexOf('\n', from)) >= 0) {
            blocks.append(all.mid(from, at + 1 - from));
            from = at + 1;
        }
        return blocks;
    }
    for (int from = 0; from < all.size(); from += blockSize)
        blocks.append(all.mid(from, blockSize));
    return blocks;
}

} // namespace Bench
