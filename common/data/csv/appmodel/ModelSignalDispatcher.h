#pragma once

#include <QObject>
#include <QVariant>

namespace Common::AppModel {

class IModelChangeHandler;

// Brings a settings table's change signal to a handler that is no QObject.
class ModelSignalDispatcher : public QObject
{
    Q_OBJECT
public:
    explicit ModelSignalDispatcher(IModelChangeHandler& handler, QObject* parent = nullptr);

public slots:
    void onParameterChanged(int id, QVariant value);

private:
    IModelChangeHandler* m_handler;
};

} // namespace Common::AppModel
