#pragma once

#include "common/data/csv/ILoaderErrorHandler.h"
#include "common/data/csv/ISaverErrorHandler.h"

#include <QObject>

namespace Common {
class AbstractMessageBoxHandler;
}

namespace Common::CSV {

// Turns CSV load and save failures into warning boxes; a cancelled dialog
// and unknown codes show nothing.
class CSVRWErrorHandler : public QObject, public ILoaderErrorHandler, public ISaverErrorHandler
{
    Q_OBJECT
public:
    explicit CSVRWErrorHandler(AbstractMessageBoxHandler& handler, QObject* parent = nullptr);

    void onSaveError(int code, const QString& filePath, const QString& reason) override;
    void onLoadError(const LoadError& error) override;

private:
    void showCannotOpen(const QString& filePath, const QString& reason);

    AbstractMessageBoxHandler& m_handler;
};

} // namespace Common::CSV
