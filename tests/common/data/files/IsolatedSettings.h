#pragma once

#include <QCoreApplication>
#include <QSettings>

// Points the program's settings store at a folder of the test's own, under
// the program's organisation and application names.
inline void isolateSettings(const QString& folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QCoreApplication::setOrganizationName(QStringLiteral("Varnek"));
    QCoreApplication::setApplicationName(QStringLiteral("Varnek Morvane"));
}
