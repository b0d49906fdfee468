#include "app/stand/programs/ProgramReadError.h"

#include "app/stand/programs/StepAppCommon.h"

namespace Ryn::Stand {

QString ProgramReadError::text() const
{
    switch (kind) {
    case None:
        return QString();
    case UnknownProgram:
        return tr("The file holds no stand program: \"App Type\" is missing or names no known "
                  "program.");
    case MissingKey:
        return step > 0 ? tr("Step %1: the value \"%2\" is missing.").arg(step).arg(key)
                        : tr("The value \"%1\" is missing.").arg(key);
    case UnusableValue:
        return step > 0 ? tr("Step %1: the value of \"%2\" cannot be used: %3.")
                              .arg(step)
                              .arg(key, value)
                        : tr("The value of \"%1\" cannot be used: %2.").arg(key, value);
    case StepCountOutOfRange:
        return tr("\"Step Count\" is %1, but a program has 1 to %2 steps.")
            .arg(stepCount)
            .arg(StepAppCommon::kMaxStepCount);
    case StepsNotAList:
        return tr("\"Steps\" is not a list of steps.");
    case StepNotAnObject:
        return tr("Step %1 is not a step object.").arg(step);
    case TooFewSteps:
        return tr("\"Step Count\" is %1, but the file's \"Steps\" list holds %2.")
            .arg(stepCount)
            .arg(stepsFound);
    }
    return QString();
}

} // namespace Ryn::Stand
