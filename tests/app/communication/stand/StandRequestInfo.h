#pragma once

#include "app/communication/stand/StandCommandInfo.h"
#include "app/stand/programs/App.h"

#include <QVariant>

// The argument of a stand request that names a program, as the request
// builders fill it: profile and step counted from 1.
inline QVariant standRequestInfo(App app, int profile = 1, int step = 1,
                                 const QList<QByteArray>& parameters = {})
{
    Ryn::Communication::StandCommandInfo info;
    info.app = qint32(app);
    info.hasApp = true;
    info.profile = profile;
    info.step = step;
    info.parameters = parameters;
    return QVariant::fromValue(info);
}
