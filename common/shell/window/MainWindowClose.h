#pragma once

#include "common/shell/close/IClose.h"

#include <QPointer>
#include <QWidget>

namespace Common {

// The main window's close request.
class MainWindowClose : public IClose
{
public:
    explicit MainWindowClose(QWidget* window);

    void disable() override;
    void enable() override;
    void close() override;

private:
    QPointer<QWidget> m_window;
};

} // namespace Common
