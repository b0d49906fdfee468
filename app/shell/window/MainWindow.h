#pragma once

#include "common/shell/window/MainWindowForm.h"

class GuiIconAction;
class MainWindowTrProvider;

namespace Ryn {

class AbstractMainWindowController;

// The application's window: the shared frame with the two stand buttons
// "Force stop" and "Go to base position".
class MainWindow : public Common::MainWindowForm
{
    Q_OBJECT
public:
    MainWindow(const Deps& deps, const MainWindowTrProvider& texts, AbstractMainWindowController& controller,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    GuiIconAction* forceStopAction() const { return m_forceStop; }
    GuiIconAction* goHomeAction() const { return m_goHome; }

private slots:
    void homePositionReset();
    void onForceStop();
    void setStandButtonsEnabled(bool enabled);

protected:
    void onFirmware() override;

private:
    AbstractMainWindowController& m_controller;
    GuiIconAction* m_forceStop;
    GuiIconAction* m_goHome;
};

} // namespace Ryn
