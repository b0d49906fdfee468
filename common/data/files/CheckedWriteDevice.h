#pragma once

#include <QIODevice>

namespace Common {

// Hands every write on to another device whole: a write that the target takes
// only in part is retried with the rest, and one that fails makes this and
// every later write fail, with the first cause kept. A writer that stops on
// its first short write without a word (the PDF writer does) so still ends
// its work, and its caller learns whether every byte arrived.
class CheckedWriteDevice : public QIODevice
{
    Q_OBJECT
public:
    explicit CheckedWriteDevice(QIODevice& target, QObject* parent = nullptr);

    bool isSequential() const override { return true; }

    // The bytes the target took.
    qint64 written() const { return m_written; }
    bool failed() const { return m_failed; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice& m_target;
    qint64 m_written = 0;
    bool m_failed = false;
};

} // namespace Common
