/*
 * Turns a program model into the argument lists that describe a profile and its steps. Each
 * program begins with the same three fields, id, units and reference position; its own fields
 * follow in a fixed order, giving eight for Peak, fifteen for Cycle and seven for Step and
 * Advanced. write() keeps the profile list and one further list per step, while
 * profileParameterList() returns the first alone.
 */
#include "app/communication/stand/ProfileWriter.h"

#include "app/communication/codec/StandCodec.h"

namespace Ryn::Communication::Stand {

namespace {

using namespace Ryn::Stand;

QByteArray number(double value)
{
    // Six significant digits: 12.3456789 becomes "12.3457" and 1000000 becomes "1e+06".
    return QByteArray::number(value, 'g', 6);
}

// Counts have their own overload so that they stay plain digits: a count of 1000000 is written in
// full, without an exponent.
QByteArray number(quint32 value)
{
    return QByteArray::number(value);
}

QByteArray text(const QString& value)
{
    return value.toUtf8();
}

QByteArray yesNo(bool value)
{
    return text(yesNoCode(value));
}

QByteArray direction(Direction value, bool standFlag)
{
    return text(directionCode(value, false, standFlag));
}

QList<QByteArray> commonFields(const AppModelCommon& model)
{
    return {text(model.id()), text(unitSystemCode(model.unitSystem())),
            number(model.referencePosition())};
}

QList<QByteArray> peakFields(const PeakApp& m, bool standFlag)
{
    return commonFields(m) + QList<QByteArray>{number(m.speed()), number(m.distance()),
                                               number(m.loadStop()),
                                               direction(m.direction(), standFlag),
                                               yesNo(m.autoReturn())};
}

QList<QByteArray> cycleFields(const CycleApp& m, bool standFlag)
{
    // Order carries the meaning: counted from 0, the mode text is field 12, after the two hold
    // times and before the time and the cycle count.
    return commonFields(m)
        + QList<QByteArray>{number(m.speedUp()),        number(m.speedDown()),
                            number(m.distance()),       number(m.loadStop()),
                            direction(m.direction(), standFlag),
                            yesNo(m.autoReturn()),      yesNo(m.breakStop()),
                            number(m.holdTimeEnd()),    number(m.holdTimeReference()),
                            text(cycleModeToText(m.mode())),
                            number(m.time()),           number(m.cycleCount())};
}

QList<QByteArray> stepHeaderFields(const StepAppCommon& m)
{
    return commonFields(m) + QList<QByteArray>{number(m.cycleCount()), number(m.stepCount()),
                                               yesNo(m.autoReturn()), yesNo(m.breakStop())};
}

QList<QByteArray> normalStepFields(const NormalStep& s, bool standFlag)
{
    return {number(s.speed()), number(s.distance()), number(s.loadStop()),
            direction(s.direction(), standFlag), number(s.holdTime())};
}

QList<QByteArray> advancedStepFields(const AdvancedStep& s, bool standFlag)
{
    switch (s.action()) {
    case Action::Hold:
        // A hold goes out as a timed step at speed 0; the fixed direction only fills its place.
        return {"0", direction(Direction::DownRight, standFlag),
                text(stopConditionToCode(StopCondition::Time)), number(s.holdTime())};
    case Action::ConstForce:
        // Field 1 is the tolerance here instead of a direction; the condition code in field 2
        // tells the two layouts apart.
        return {number(s.force()), number(s.tolerance()),
                text(stopConditionToCode(StopCondition::ConstForce)),
                number(s.constForceTime())};
    default:
        return {number(s.speed()),
                direction(s.action() == Action::MoveDownRight ? Direction::DownRight
                                                              : Direction::UpLeft,
                          standFlag),
                text(stopConditionToCode(s.stopCondition())), number(s.conditionValue())};
    }
}

} // namespace

void ProfileWriter::write(const IAppModelUnion& models)
{
    m_profileParameters = profileParameterList(models, m_standFlag);
    // Cleared on each call, so a Peak or Cycle model written after a Step one leaves no old steps
    // behind.
    m_stepParameters.clear();
    if (models.currentApp() == App::Step) {
        const StepApp step = models.step();
        for (quint32 i = 0; i < step.stepCount(); ++i)
            m_stepParameters.append(normalStepFields(step.step(int(i)), m_standFlag));
    } else if (models.currentApp() == App::Advanced) {
        const AdvancedApp advanced = models.advanced();
        for (quint32 i = 0; i < advanced.stepCount(); ++i)
            m_stepParameters.append(advancedStepFields(advanced.step(int(i)), m_standFlag));
    }
}

QList<QByteArray> profileParameterList(const IAppModelUnion& models, bool standFlag)
{
    switch (models.currentApp()) {
    case App::Peak: return peakFields(models.peak(), standFlag);
    case App::Cycle: return cycleFields(models.cycle(), standFlag);
    case App::Step: return stepHeaderFields(models.step());
    case App::Advanced: return stepHeaderFields(models.advanced());
    default: return {};
    }
}

bool isSendableProfileId(const QString& id)
{
    // Commas part the arguments of a request line, parentheses enclose them and CR LF ends it, so
    // an id must contain none of these. With the id "A,B" the eight Peak fields would read as
    // nine. An empty id passes.
    for (const QChar c : id) {
        if (c == QLatin1Char(',') || c == QLatin1Char('(') || c == QLatin1Char(')')
            || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace Ryn::Communication::Stand
