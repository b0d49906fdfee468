/*
 * Turns the kind of a read failure and the details stored with it into one translated sentence.
 * Which members are used depends on the kind, so whoever reports a failure must fill in those that
 * its message names.
 */
#include "app/stand/programs/ProgramReadError.h"

#include "app/stand/programs/StepAppCommon.h"
#include "common/shell/translation/UiLocale.h"

namespace Ryn::Stand {

namespace {

// A bound as the field shows it, with its unit when it has one.
QString boundText(double value, const QString& unit)
{
    const QString number = Common::uiNumber(value);
    // Counts have no unit, and their bounds stay bare numbers without a trailing blank.
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

} // namespace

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
        // Key and value go into one arg call, which replaces both in a single pass. Chained calls
        // would treat a "%1" inside the file's own text as a place to fill.
        return step > 0 ? tr("Step %1: the value of \"%2\" cannot be used: %3.")
                              .arg(step)
                              .arg(key, value)
                        : tr("The value of \"%1\" cannot be used: %2.").arg(key, value);
    case StepCountOutOfRange:
        // A count of 15 reads as "is 15, but a program has 1 to 12 steps"; the lower bound is part
        // of the translated text.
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
    case ValueOutOfRange: {
        const QString min = boundText(range.min, unit);
        const QString max = boundText(range.max, unit);
        return step > 0 ? tr("Step %1: the value of \"%2\" is %3, outside the range %4 to %5.")
                              .arg(step)
                              .arg(key, value, min, max)
                        : tr("The value of \"%1\" is %2, outside the range %3 to %4.")
                              .arg(key, value, min, max);
    }
    }
    // Reached only when kind holds a number that is no enumerator.
    return QString();
}

} // namespace Ryn::Stand
