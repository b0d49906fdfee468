/*
 * Reports the course of an export, naming its file: not started, started or ended; none returns an
 * answer.
 */
#pragma once

#include <QString>

namespace Common {

class IMessageExportMessageBoxes
{
public:
    virtual ~IMessageExportMessageBoxes() = default;
    virtual void showExportNotStarted(const QString& filePath) = 0;
    virtual void showExportStarted(const QString& filePath) = 0;
    virtual void showExportEnded(const QString& filePath) = 0;
};

} // namespace Common
