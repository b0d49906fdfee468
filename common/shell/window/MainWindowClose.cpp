/*
 * Forwards close requests to a window it does not own; once the window is destroyed, the QPointer
 * is null and every call does nothing.
 */
#include "common/shell/window/MainWindowClose.h"

namespace Common {

MainWindowClose::MainWindowClose(QWidget* window) : m_window(window) {}

void MainWindowClose::disable()
{
    if (m_window)
        m_window->setDisabled(true);
}

void MainWindowClose::enable()
{
    if (m_window)
        m_window->setDisabled(false);
}

void MainWindowClose::close()
{
    if (m_window)
        m_window->close();
}

} // namespace Common
