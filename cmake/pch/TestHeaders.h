// What the test executables read: the tree's common Qt set, QtTest and the
// helpers most tests use (cmake/Precompiled.cmake).
#pragma once

#include "QtHeaders.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QtTest>

#include "tests/support/ScaledWaits.h"
