#pragma once

#include "app/communication/tasks/ExecStatus.h"

#include <QMetaType>
#include <QVariant>

namespace Ryn::Communication::Stand {

// The error a stand task finishes with: what failed (`code`), a detail such
// as a profile number or a step index (`data`), and the status of the
// request that failed.
struct ExecError
{
    enum Code : qint32 {
        ProfileLoad = 3,
        StepLoad = 4,
        ProfileWrite = 5,
        StepWrite = 6,
        ProfileUpload = 7,
        ProfileCount = 8,
        ProfileId = 9,
        MaxStepCount = 10,
        ManualInterval = 11,
        ManualStart = 12,
        ProfileStart = 17,
        NoForceValue = 18,
    };

    qint32 code = 0;
    QVariant data;
    ExecStatus status;

    QVariant toVariant() const;
    // The error a task's QVariant holds; code 0 when it holds none.
    static ExecError fromVariant(const QVariant& value);
};

// Registers ExecError under its full name for queued connections.
void registerTaskMetaTypes();

} // namespace Ryn::Communication::Stand

Q_DECLARE_METATYPE(Ryn::Communication::Stand::ExecError)
