/*
 * Builds the application's window around the shared frame and turns its two stand actions into
 * calls on the controller. A click on force stop or homing goes through a slot straight to the
 * controller, as does the frame's firmware request. In the other direction the controller's signal
 * enables or disables both actions together, so the window itself holds no stand state.
 */
#include "app/shell/window/MainWindow.h"

#include "app/shell/MainWindowTrProvider.h"
#include "app/shell/window/AbstractMainWindowController.h"
#include "common/shell/tabs/GuiIconAction.h"

#include <QCoreApplication>
#include <QIcon>

namespace Ryn {

MainWindow::MainWindow(const Deps& deps, const MainWindowTrProvider& texts, AbstractMainWindowController& controller,
                       QWidget* parent)
    : MainWindowForm(deps, Common::TranslatedText(&texts, MainWindowTrProvider::AboutText), parent),
      m_controller(controller),
      m_forceStop(new GuiIconAction(QIcon(QStringLiteral(":/icons_lifting_2/POWER OFF.svg")),
                                    Common::TranslatedText(&texts, MainWindowTrProvider::ForceStop))),
      m_goHome(new GuiIconAction(QIcon(QStringLiteral(":/icons_lifting_2/home.svg")),
                                 Common::TranslatedText(&texts, MainWindowTrProvider::GoToBasePosition)))
{
    setWindowTitle(QCoreApplication::applicationName());
    refreshCurrentPage();
    prepareStatusBar();
    // The stop key reaches the stand where this button cannot: behind a dialog.
    m_forceStop->setToolTip(Common::TranslatedText(
        &texts, MainWindowTrProvider::ForceStop, [&texts](const QString& text) {
            // The hint is looked up each time the callable runs; `texts` is captured by reference
            // and must outlive the action.
            return text + QLatin1Char('\n') + texts.translate(MainWindowTrProvider::StopKeyHint);
        }));
    addGlobalIconAction(m_forceStop);
    addGlobalIconAction(m_goHome);

    // This connection is matched by name at run time: renaming the slot still compiles, but the
    // click would no longer reach it.
    connect(m_goHome, SIGNAL(clicked()), this, SLOT(homePositionReset()));
    connect(m_forceStop, &GuiIconAction::clicked, this, &MainWindow::onForceStop);
    connect(&m_controller, &AbstractMainWindowController::setStandButtonsEnabled, this,
            &MainWindow::setStandButtonsEnabled);
}

// The two actions have no QObject parent; their buttons and menu entries
// belong to the window's widgets.
MainWindow::~MainWindow()
{
    // Runs before the base destructor, while the window's widgets still exist.
    delete m_goHome;
    delete m_forceStop;
}

void MainWindow::homePositionReset()
{
    m_controller.onGoHome();
}

void MainWindow::onForceStop()
{
    m_controller.onForceStop();
}

void MainWindow::setStandButtonsEnabled(bool enabled)
{
    m_forceStop->setEnabled(enabled);
    m_goHome->setEnabled(enabled);
}

void MainWindow::onFirmware()
{
    m_controller.onFirmware();
}

} // namespace Ryn

#include "moc_MainWindow.cpp"
