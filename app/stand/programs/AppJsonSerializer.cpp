/*
 * Turns the program selected in a union into one flat JSON object, with a nested array for the
 * steps of a Step or Advanced program. serialize picks the model by the current program, a builder
 * for that model fills in the common keys and its own, and the program's name is added last.
 * Numbers are written as the model holds them, beside the code of its unit system, so nothing is
 * converted or rounded here. The keys are those the Deserializer asks for, so a key dropped here
 * makes the document unreadable there.
 */
#include "app/stand/programs/AppJsonSerializer.h"

#include "app/communication/codec/StandCodec.h"
#include "app/stand/programs/IAppModelUnion.h"
#include "app/stand/programs/ProgramJsonKeys.h"

#include <QJsonArray>

namespace Ryn::Stand {

namespace {

using namespace JsonKeys;
using Communication::Stand::directionCode;
using Communication::Stand::unitSystemCode;

QJsonValue wholeNumber(quint32 value)
{
    // qint64 holds the whole quint32 range. Through a 32-bit int, 4294967295 would be written as
    // -1, which the reader refuses.
    return QJsonValue(static_cast<qint64>(value));
}

QJsonValue directionText(Direction direction)
{
    return directionCode(direction, true, false);
}

void putCommon(QJsonObject& object, const AppModelCommon& model)
{
    // The unit system has to go with the numbers: the reader checks their ranges in it.
    object.insert(kId, model.id());
    object.insert(kUnitSystem, unitSystemCode(model.unitSystem()));
    object.insert(kReferencePosition, model.referencePosition());
}

QJsonObject peakObject(const PeakApp& model)
{
    QJsonObject object;
    putCommon(object, model);
    object.insert(kSpeed, model.speed());
    object.insert(kDistance, model.distance());
    object.insert(kLoadStop, model.loadStop());
    object.insert(kDirection, directionText(model.direction()));
    object.insert(kAutoReturn, model.autoReturn());
    return object;
}

QJsonObject cycleObject(const CycleApp& model)
{
    QJsonObject object;
    putCommon(object, model);
    object.insert(kSpeedUp, model.speedUp());
    object.insert(kSpeedDown, model.speedDown());
    object.insert(kDistance, model.distance());
    object.insert(kLoadStop, model.loadStop());
    object.insert(kDirection, directionText(model.direction()));
    object.insert(kAutoReturn, model.autoReturn());
    object.insert(kBreakStop, model.breakStop());
    object.insert(kHoldTimeEnd, wholeNumber(model.holdTimeEnd()));
    object.insert(kHoldTimeReference, wholeNumber(model.holdTimeReference()));
    object.insert(kMode, cycleModeToText(model.mode()));
    // Time and cycle count are both written whatever the mode is, because the reader requires both
    // keys.
    object.insert(kTime, wholeNumber(model.time()));
    object.insert(kCycleCount, wholeNumber(model.cycleCount()));
    return object;
}

QJsonObject stepObject(const NormalStep& step)
{
    QJsonObject object;
    object.insert(kSpeed, step.speed());
    object.insert(kDistance, step.distance());
    object.insert(kLoadStop, step.loadStop());
    object.insert(kDirection, directionText(step.direction()));
    object.insert(kHoldTime, step.holdTime());
    return object;
}

QJsonObject stepObject(const AdvancedStep& step)
{
    QJsonObject object;
    // The action decides which other keys follow, and the reader uses it in the same way. It also
    // carries the direction of a move, so a move gets no direction key of its own.
    object.insert(kAction, actionToJsonText(step.action()));
    switch (step.action()) {
    case Action::MoveUpLeft:
    case Action::MoveDownRight:
        object.insert(kSpeed, step.speed());
        object.insert(kStopCondition, stopConditionToJsonText(step.stopCondition()));
        // A move that ends at a sample break has no condition value, so the key is left out
        // instead of holding a meaningless number.
        if (step.stopCondition() != StopCondition::SampleBreak)
            object.insert(kConditionValue, step.conditionValue());
        break;
    case Action::Hold:
        object.insert(kTime, step.holdTime());
        break;
    case Action::ConstForce:
        object.insert(kForce, step.force());
        object.insert(kTolerance, step.tolerance());
        object.insert(kTime, step.constForceTime());
        break;
    default:
        break;
    }
    return object;
}

// Head and steps of a Step or Advanced program; exactly "Step Count" steps.
template<class Model>
QJsonObject stepProgramObject(const Model& model)
{
    QJsonObject object;
    putCommon(object, model);
    object.insert(kCycleCount, wholeNumber(model.cycleCount()));
    object.insert(kStepCount, wholeNumber(model.stepCount()));
    object.insert(kAutoReturn, model.autoReturn());
    object.insert(kBreakStop, model.breakStop());

    QJsonArray steps;
    // The type that step() returns selects the stepObject overload, so one template serves both
    // kinds of program.
    for (quint32 i = 0; i < model.stepCount(); ++i)
        steps.append(stepObject(model.step(static_cast<int>(i))));
    object.insert(kSteps, steps);
    return object;
}

} // namespace

AppJsonSerializer::AppJsonSerializer(const IAppModelUnion& models)
    : m_models(models)
{
}

QJsonObject AppJsonSerializer::serialize() const
{
    const App app = m_models.currentApp();
    QJsonObject object;
    switch (app) {
    case App::Peak:
        object = peakObject(m_models.peak());
        break;
    case App::Cycle:
        object = cycleObject(m_models.cycle());
        break;
    case App::Step:
        object = stepProgramObject(m_models.step());
        break;
    case App::Advanced:
        object = stepProgramObject(m_models.advanced());
        break;
    default:
        // Returns before the program name is added, so the object stays completely empty and
        // cannot pass for a program.
        return QJsonObject();
    }
    object.insert(kAppType, appToJsonText(app));
    return object;
}

QJsonObject AppJsonSerializer::toJson() const
{
    return serialize();
}

} // namespace Ryn::Stand
