#pragma once

#include "tests/support/TimeFactor.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSignalSpy>
#include <QTest>

namespace TestSupport {

// Deletes a module object while its action runs: true when the deletion
// neither hung (the task was stopped, not waited out) nor let a
// finishedAction through, counted on the spy.
template <typename Module>
bool destroyedQuietly(Module*& module, const QSignalSpy& finishedAction)
{
    QElapsedTimer timer;
    timer.start();
    delete module;
    module = nullptr;
    const bool quick = timer.elapsed() < 2000;
    QTest::qWait(TestSupport::scaledMs(100));
    return quick && finishedAction.isEmpty();
}

} // namespace TestSupport
