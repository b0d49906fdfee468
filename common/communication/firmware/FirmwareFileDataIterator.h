/*
 * Stores a firmware file's lines in memory for reading in order; derived classes fill it through
 * appendLine().
 */
#pragma once

#include "common/communication/firmware/IFirmwareFileDataIterator.h"

#include <QVector>

namespace Common::Communication {

class FirmwareFileDataIterator : public IFirmwareFileDataIterator
{
public:
    bool isEmpty() const override;
    QByteArray currentLine() const override;
    int currentIndex() const override;
    bool next() override;
    int count() const override;

protected:
    void appendLine(const QByteArray& line);

private:
    QVector<QByteArray> m_lines;
    // Stays 0 while the list is empty, so an index of 0 does not prove there is a line.
    int m_cursor = 0;
};

} // namespace Common::Communication
