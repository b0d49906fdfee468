#pragma once

#include "app/communication/stand/NStand.h"
#include "tests/support/TimeFactor.h"

#include <QCoreApplication>
#include <QSettings>
#include <QString>

// The program's settings in a folder of the test's own.
inline void useSettingsIn(const QString& folder)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Varnek"));
    QCoreApplication::setApplicationName(QStringLiteral("Varnek Morvane"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

// Stand timings for tests that wait for no timeout: a late reply on a busy
// machine is not taken for the next command's answer.
inline Ryn::Communication::NStand::Timings patientStandTimings()
{
    Ryn::Communication::NStand::Timings t;
    t.replyTimeoutMs = TestSupport::scaledMs(1000);
    t.echoSilenceMs = 100;
    return t;
}
