#pragma once

#include "common/shell/close/IWorkspace.h"

#include <QObject>

namespace Common {

class Workspace : public QObject, public IWorkspace
{
    Q_OBJECT
public:
    explicit Workspace(QObject* parent = nullptr);

    bool value() const override;
    // Emits valueChanged also when the value stays the same.
    void setValue(bool value) override;

signals:
    void valueChanged(bool value);

private:
    bool m_value = false;
};

} // namespace Common
