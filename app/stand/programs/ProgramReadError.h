#pragma once

#include "app/stand/programs/FieldRanges.h"

#include <QCoreApplication>
#include <QString>

namespace Ryn::Stand {

// Why a stand program document could not be used, in words for the user.
struct ProgramReadError {
    Q_DECLARE_TR_FUNCTIONS(Ryn::Stand::ProgramReadError)

public:
    enum Kind {
        None,
        UnknownProgram,
        MissingKey,
        UnusableValue,
        StepCountOutOfRange,
        StepsNotAList,
        StepNotAnObject,
        TooFewSteps,
        ValueOutOfRange,
    };

    Kind kind = None;
    // The key of a missing or unusable value, and the value as the file holds it.
    QString key;
    QString value;
    // The step (from 1) whose object failed; 0 for the program's own keys.
    int step = 0;
    // The program's "Step Count" and the steps the file holds.
    qint64 stepCount = 0;
    int stepsFound = 0;
    // What the editor's field allows for a value out of range, and its unit.
    FieldRange range;
    QString unit;

    QString text() const;
};

} // namespace Ryn::Stand
