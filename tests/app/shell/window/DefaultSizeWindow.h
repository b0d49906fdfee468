#pragma once

#include "tests/app/shell/context/ProgramRoots.h"

#include "app/shell/MainWindowTrProvider.h"
#include "app/shell/window/MainWindow.h"

#include <QApplication>
#include <QFont>
#include <QSize>
#include <QString>
#include <QTest>

// The program's window over its roots, for the tests that check it at the
// size it opens at.
namespace DefaultSizeWindow {

inline const QSize kSize(878, 646);

// A desktop's usual text size; the offscreen platform's own default
// (12 pt at 100 dpi) is larger than any desktop's.
inline void useDesktopFont()
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
}

// Built as the entry function builds it, and made the roots' window; not yet shown.
inline Ryn::MainWindow* make(ProgramRoots& roots, MainWindowTrProvider& texts)
{
    Common::ProgramContextCommon& common = *roots.common;
    Ryn::ProgramContext& program = *roots.program;
    auto* window = new Ryn::MainWindow({common.appRetranslator(), common.statusBarPreparator(),
                                        program.tabs(), {}, {}},
                                       texts, program.mainWindowController());
    common.setMainWindow(window);
    return window;
}

// Shown at the default size; true once the window system shows it.
inline bool showAtDefaultSize(QWidget* window)
{
    window->resize(kSize);
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

inline QString screenshotFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
}

} // namespace DefaultSizeWindow
