/*
 * Builds a program model from a JSON object, or refuses the object as a whole. The keys are bound
 * to fields of a local record and read, then the numbers are checked against the ranges of their
 * editor fields in the unit system just read, and only after that is a model filled. Step and
 * Advanced programs repeat the reading and checking for each step, using the head's unit system.
 * The first failure ends the reading and is described in a ProgramReadError. Callers have to look
 * at the ok flag, because a refused object still yields a default model.
 */
#include "app/stand/programs/Deserializer.h"

#include "app/communication/codec/StandCodec.h"
#include "app/stand/programs/FieldRanges.h"
#include "app/stand/programs/ProgramJsonKeys.h"
#include "app/stand/programs/ProgramReadError.h"
#include "common/data/files/FieldBinderMap.h"
#include "common/data/files/IParsable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QVector>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Ryn::Stand {

namespace {

using namespace JsonKeys;
using Common::Json::FieldBinderMap;

// Converts one JSON value into one field of a local record. The target is
// written even when the value is rejected; the reader then drops the record.
template<class T>
class ParseInfo : public Common::Json::IParsable {
public:
    // Keeps only the address, so the target must still exist when the keys are read.
    explicit ParseInfo(T* target)
        : m_target(target)
    {
    }

    bool parse(const QJsonValue& value) override;

private:
    T* m_target;
};

template<>
bool ParseInfo<QString>::parse(const QJsonValue& value)
{
    *m_target = value.toString();
    // The type is tested separately because toString also returns a text for a number or a flag,
    // namely an empty one.
    return value.isString();
}

template<>
bool ParseInfo<double>::parse(const QJsonValue& value)
{
    *m_target = value.toDouble();
    // A number written as text, such as "2.5", is refused and not converted; a whole number such
    // as 3 is accepted.
    return value.isDouble();
}

// Every integer of the document is a count or a duration: only whole numbers
// that fit the unsigned field are taken, so 2.5 or -1 cannot turn into 0 or wrap.
template<>
bool ParseInfo<quint32>::parse(const QJsonValue& value)
{
    // Gives 0 for anything that is not a number, which is why the type is tested as well.
    const double number = value.toDouble();
    // The checks come before the cast because casting a double outside the target's range is
    // undefined. 4294967295 is the largest value taken; 4294967296, -1 and 2.5 are refused.
    const bool fits = value.isDouble() && number >= 0.0
        && number <= std::numeric_limits<quint32>::max() && std::trunc(number) == number;
    *m_target = fits ? static_cast<quint32>(number) : 0;
    return fits;
}

template<>
bool ParseInfo<bool>::parse(const QJsonValue& value)
{
    *m_target = value.toBool();
    // The numbers 0 and 1 are not accepted as flags.
    return value.isBool();
}

// The code binders read the text only; a number or a flag is an empty text.
template<class Code>
bool parseCode(const QJsonValue& value, Code* target, Code (*fromText)(const QString&), Code unknown)
{
    *target = fromText(value.toString());
    // The unknown value doubles as the sign of failure, so an enum used here needs a member that
    // no valid text maps to.
    return *target != unknown;
}

template<>
bool ParseInfo<UnitSystem>::parse(const QJsonValue& value)
{
    return parseCode(value, m_target, &Communication::Stand::parseUnitSystemCode, UnitSystem::Unknown);
}

template<>
bool ParseInfo<Direction>::parse(const QJsonValue& value)
{
    return parseCode(value, m_target, &Communication::Stand::parseDirectionCode, Direction::Unknown);
}

template<>
bool ParseInfo<CycleAppMode>::parse(const QJsonValue& value)
{
    return parseCode(value, m_target, &cycleModeFromText, CycleAppMode::Unknown);
}

template<>
bool ParseInfo<Action>::parse(const QJsonValue& value)
{
    return parseCode(value, m_target, &actionFromJsonText, Action::Unknown);
}

template<>
bool ParseInfo<StopCondition>::parse(const QJsonValue& value)
{
    return parseCode(value, m_target, &stopConditionFromJsonText, StopCondition::Unknown);
}

template<class T>
void bind(FieldBinderMap& binders, const QString& key, T& field)
{
    // The type of the field selects the ParseInfo specialization and so the check that is applied.
    // The map owns the binder, but the binder only points to the field, so callers declare the
    // record next to the map and read before leaving the function.
    binders.insert(key, std::make_unique<ParseInfo<T>>(&field));
}

// A value as the file holds it, short enough to quote in a message.
QString programValueText(const QJsonValue& value)
{
    // The limit keeps a long text or a nested object from flooding the message; a cut value has 40
    // characters and three dots.
    constexpr int kMaxQuoted = 40;
    // A JSON document cannot be made from a bare value, so the value is wrapped in an array and
    // the brackets are cut off again. The text "abc" becomes ["abc"] and then "abc", with its
    // quotes kept, so text and number can be told apart in a message.
    QString text = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    text = text.mid(1, text.size() - 2);
    return text.size() > kMaxQuoted ? text.left(kMaxQuoted) + QStringLiteral("...") : text;
}

// Reads the bound keys; on failure the error names the first key missing or refused.
bool readProgramKeys(FieldBinderMap& binders, const QJsonObject& object, ProgramReadError& error,
                     int step)
{
    QString key;
    if (binders.readFrom(object, &key))
        return true;
    // The reader reports one key for both cases; whether the object contains it tells a refused
    // value from an absent key.
    error.kind = object.contains(key) ? ProgramReadError::UnusableValue : ProgramReadError::MissingKey;
    error.key = key;
    error.value = programValueText(object.value(key));
    // Steps count from 1 as a user would count them; 0 stands for the head of the program.
    error.step = step;
    return false;
}

// One number as read and the kind of field that edits it.
struct RangedValue {
    // Must be the key the value was read from, because the message looks the original value up
    // again under it.
    QLatin1String key;
    double value;
    FieldKind kind;
};

// Refuses the first value outside what its editor field allows in the
// program's unit system, naming it as the file holds it and the range.
bool checkRanges(const QJsonObject& object, const std::vector<RangedValue>& values,
                 UnitSystem unitSystem, const StandInfo& limits, ProgramReadError& error, int step)
{
    // The order of the list decides which value is named when several are out of range. The unit
    // system must have been read successfully before this, since it sets the limits.
    for (const RangedValue& entry : values) {
        const FieldRange range = fieldRange(entry.kind, unitSystem, limits);
        if (range.contains(entry.value))
            continue;
        error.kind = ProgramReadError::ValueOutOfRange;
        error.key = entry.key;
        error.value = programValueText(object.value(entry.key));
        error.step = step;
        // The range and its unit go into the error so that a message can state what would have
        // been accepted without knowing the stand's limits.
        error.range = range;
        error.unit = fieldUnitText(entry.kind, unitSystem);
        return false;
    }
    return true;
}

// The field that edits a move's condition value; none for "Sample break".
std::optional<FieldKind> conditionValueKind(StopCondition condition)
{
    using Communication::Stand::Quantity;
    // The kind follows from the quantity of the condition, so a condition measured in time is
    // checked in seconds and one measured in force against the force limit.
    switch (stopConditionQuantity(condition)) {
    case Quantity::Time:
        return FieldKind::Seconds;
    case Quantity::Length:
        return FieldKind::Length;
    case Quantity::Force:
        return FieldKind::Force;
    default:
        return std::nullopt;
    }
}

void bindCommon(FieldBinderMap& binders, AppCommonParams& params)
{
    // These three keys are required for every program. The unit system is among them because the
    // range checks that follow depend on it.
    bind(binders, kId, params.id);
    bind(binders, kUnitSystem, params.unitSystem);
    bind(binders, kReferencePosition, params.referencePosition);
}

// Receives the keys of one Step program step before they are checked; the step itself is built in
// one go from a record that passed.
struct NormalStepParams {
    double speed = 0.0;
    double distance = 0.0;
    double loadStop = 0.0;
    Direction direction = Direction::Unknown;
    double holdTime = 0.0;
};

bool readStep(const QJsonObject& object, UnitSystem unitSystem, const StandInfo& limits,
              NormalStep& step, ProgramReadError& error, int index)
{
    NormalStepParams params;
    FieldBinderMap binders;
    bind(binders, kSpeed, params.speed);
    bind(binders, kDistance, params.distance);
    bind(binders, kLoadStop, params.loadStop);
    bind(binders, kDirection, params.direction);
    bind(binders, kHoldTime, params.holdTime);
    // Keys come before ranges: a field whose value was refused holds a substitute such as 0, which
    // could pass the range check unnoticed.
    if (!readProgramKeys(binders, object, error, index))
        return false;
    if (!checkRanges(object,
                     {{kSpeed, params.speed, FieldKind::Speed},
                      {kDistance, params.distance, FieldKind::Length},
                      {kLoadStop, params.loadStop, FieldKind::Force},
                      {kHoldTime, params.holdTime, FieldKind::Seconds}},
                     unitSystem, limits, error, index))
        return false;
    // A step in the document names no unit system, so it takes over the one of the head, in which
    // its numbers were checked.
    step = NormalStep(params.speed, params.distance, params.loadStop, params.direction,
                      params.holdTime, unitSystem);
    return true;
}

template<class T>
bool readOne(const QJsonObject& object, const QString& key, T& field, ProgramReadError& error,
             int index)
{
    // Reads a single key on its own, for cases where a value must be known before it is clear
    // which keys come next.
    FieldBinderMap binders;
    bind(binders, key, field);
    return readProgramKeys(binders, object, error, index);
}

bool readStep(const QJsonObject& object, UnitSystem unitSystem, const StandInfo& limits,
              AdvancedStep& step, ProgramReadError& error, int index)
{
    Action action = Action::Unknown;
    // The action is read first because it decides which other keys the step must have. Asking for
    // all keys at once would refuse a hold for its missing speed.
    if (!readOne(object, kAction, action, error, index))
        return false;

    switch (action) {
    case Action::Hold: {
        double time = 0.0;
        if (!readOne(object, kTime, time, error, index)
            || !checkRanges(object, {{kTime, time, FieldKind::Seconds}}, unitSystem, limits, error,
                            index))
            return false;
        step = AdvancedStep::makeHold(unitSystem, time);
        return true;
    }
    case Action::MoveUpLeft:
    case Action::MoveDownRight: {
        double speed = 0.0;
        StopCondition condition = StopCondition::Unknown;
        FieldBinderMap binders;
        bind(binders, kSpeed, speed);
        // An unknown condition is refused here, so the choice of the value's field below starts
        // from a known one.
        bind(binders, kStopCondition, condition);
        if (!readProgramKeys(binders, object, error, index)
            || !checkRanges(object, {{kSpeed, speed, FieldKind::Speed}}, unitSystem, limits,
                            error, index))
            return false;
        // "Sample break" carries no value, so the document holds none.
        double value = 0.0;
        // Speed and condition had to be read first, since the condition decides whether a value is
        // required and which range applies. A sample break skips the value's reading and check and
        // passes 0 to makeMove.
        const std::optional<FieldKind> valueKind = conditionValueKind(condition);
        if (valueKind
            && (!readOne(object, kConditionValue, value, error, index)
                || !checkRanges(object, {{kConditionValue, value, *valueKind}}, unitSystem,
                                limits, error, index)))
            return false;
        // The document stores the direction as part of the action, while makeMove expects it
        // separately.
        step = AdvancedStep::makeMove(unitSystem, actionDirection(action), speed, condition, value);
        return true;
    }
    case Action::ConstForce: {
        double time = 0.0;
        double force = 0.0;
        double tolerance = 0.0;
        FieldBinderMap binders;
        bind(binders, kTime, time);
        bind(binders, kForce, force);
        bind(binders, kTolerance, tolerance);
        if (!readProgramKeys(binders, object, error, index)
            || !checkRanges(object,
                            {{kTime, time, FieldKind::Seconds},
                             {kForce, force, FieldKind::Force},
                             {kTolerance, tolerance, FieldKind::Tolerance}},
                            unitSystem, limits, error, index))
            return false;
        step = AdvancedStep::makeConstForce(unitSystem, time, force, tolerance);
        return true;
    }
    default:
        return false;
    }
}

// Head and steps of a Step or Advanced program, all into temporaries; the
// model is built only once everything has been read.
template<class Model, class Step>
Model readStepProgram(const QJsonObject& object, const StandInfo& limits, bool& ok,
                      ProgramReadError& error)
{
    // Stays false through the early returns below and is set only after the last step has been
    // stored, so a caller never takes a partly read program for a complete one.
    ok = false;

    StepAppParams head;
    FieldBinderMap binders;
    // The step list is not bound with the head; it needs the step count and the unit system and is
    // read by hand further down.
    bindCommon(binders, head);
    bind(binders, kCycleCount, head.cycleCount);
    bind(binders, kStepCount, head.stepCount);
    bind(binders, kAutoReturn, head.autoReturn);
    bind(binders, kBreakStop, head.breakStop);
    if (!readProgramKeys(binders, object, error, 0))
        return Model();
    // The step list grows to the count: a damaged count must not exhaust memory.
    if (head.stepCount < StepAppCommon::kMinStepCount || head.stepCount > StepAppCommon::kMaxStepCount) {
        error.kind = ProgramReadError::StepCountOutOfRange;
        error.stepCount = head.stepCount;
        return Model();
    }
    // Needs the unit system of the head, so it can only follow the reading of the keys.
    if (!checkRanges(object,
                     {{kReferencePosition, head.referencePosition, FieldKind::Length},
                      {kCycleCount, double(head.cycleCount), FieldKind::Cycles}},
                     head.unitSystem, limits, error, 0))
        return Model();

    const QJsonValue stepsValue = object.value(kSteps);
    if (!stepsValue.isArray()) {
        // An absent list and a value of another type are reported differently, as readProgramKeys
        // does for the bound keys.
        error.kind = stepsValue.isUndefined() ? ProgramReadError::MissingKey
                                              : ProgramReadError::StepsNotAList;
        error.key = kSteps;
        return Model();
    }
    const QJsonArray elements = stepsValue.toArray();
    QVector<Step> steps;
    // Goes through every element, also those beyond the step count, so a damaged surplus step
    // refuses the program although it would not be kept.
    for (int i = 0; i < elements.size(); ++i) {
        Step step;
        if (!elements.at(i).isObject()) {
            error.kind = ProgramReadError::StepNotAnObject;
            error.step = i + 1;
            return Model();
        }
        if (!readStep(elements.at(i).toObject(), head.unitSystem, limits, step, error, i + 1))
            return Model();
        steps.append(step);
    }
    // A step the file does not hold is never made up for the stand.
    if (steps.size() < int(head.stepCount)) {
        // With a count of 3, a list of 2 ends here and reports both numbers, while a list of 5
        // passes and its last 2 steps are dropped below.
        error.kind = ProgramReadError::TooFewSteps;
        error.stepCount = head.stepCount;
        error.stepsFound = steps.size();
        return Model();
    }

    Model model;
    // Must precede the steps: it sets the step count that decides which of them setStep keeps.
    model.setParams(head);
    // Steps beyond the count are dropped by setStep.
    for (int i = 0; i < steps.size(); ++i)
        model.setStep(i, steps.at(i));
    ok = true;
    return model;
}

// A Peak or Cycle program: its keys go into a record that reaches the model
// only when every key read and every number lies within its field's range.
template<class Model, class Params, class BindFields, class RangedFields>
Model readProgram(const QJsonObject& object, const StandInfo& limits, bool& ok,
                  ProgramReadError& error, BindFields bindFields, RangedFields rangedFields)
{
    Params params;
    FieldBinderMap binders;
    bindCommon(binders, params);
    // The program's own keys are bound after the common ones and into the same record, so one pass
    // reads them together.
    bindFields(binders, params);
    Model model;
    // The second half runs only if the first succeeded, so the ranges are never looked up with an
    // unread unit system or compared with substitute values.
    ok = readProgramKeys(binders, object, error, 0)
        && checkRanges(object, rangedFields(params), params.unitSystem, limits, error, 0);
    if (ok)
        model.setParams(params);
    return model;
}

template<class Model>
AppModelUnion unionOf(const Model& model, bool read, bool& ok)
{
    ok = read;
    // The model's type selects the constructor and with it the current program. A default union
    // has Peak selected, so a failure shows in ok and not in the current program.
    return read ? AppModelUnion(model) : AppModelUnion();
}

PeakApp readPeak(const QJsonObject& object, const StandInfo& limits, bool& ok,
                 ProgramReadError& error)
{
    const auto bindFields = [](FieldBinderMap& binders, PeakParams& params) {
        bind(binders, kSpeed, params.speed);
        bind(binders, kDistance, params.distance);
        bind(binders, kLoadStop, params.loadStop);
        bind(binders, kDirection, params.direction);
        bind(binders, kAutoReturn, params.autoReturn);
    };
    // Direction and auto return have no range; reading them already settled whether they are
    // valid.
    const auto rangedFields = [](const PeakParams& params) {
        return std::vector<RangedValue>{
            {kReferencePosition, params.referencePosition, FieldKind::Length},
            {kSpeed, params.speed, FieldKind::Speed},
            {kDistance, params.distance, FieldKind::Length},
            {kLoadStop, params.loadStop, FieldKind::Force}};
    };
    return readProgram<PeakApp, PeakParams>(object, limits, ok, error, bindFields, rangedFields);
}

CycleApp readCycle(const QJsonObject& object, const StandInfo& limits, bool& ok,
                   ProgramReadError& error)
{
    const auto bindFields = [](FieldBinderMap& binders, CycleParams& params) {
        bind(binders, kSpeedUp, params.speedUp);
        bind(binders, kSpeedDown, params.speedDown);
        bind(binders, kDistance, params.distance);
        bind(binders, kLoadStop, params.loadStop);
        bind(binders, kDirection, params.direction);
        bind(binders, kAutoReturn, params.autoReturn);
        bind(binders, kBreakStop, params.breakStop);
        bind(binders, kHoldTimeEnd, params.holdTimeEnd);
        bind(binders, kHoldTimeReference, params.holdTimeReference);
        bind(binders, kMode, params.mode);
        bind(binders, kTime, params.time);
        bind(binders, kCycleCount, params.cycleCount);
    };
    // Hold times, time and cycle count are integers in the record and are widened to double for
    // the common check, which represents a quint32 exactly. Time and cycle count are both checked,
    // whichever of them the mode uses, so the unused one can also refuse the program.
    const auto rangedFields = [](const CycleParams& params) {
        return std::vector<RangedValue>{
            {kReferencePosition, params.referencePosition, FieldKind::Length},
            {kSpeedUp, params.speedUp, FieldKind::Speed},
            {kSpeedDown, params.speedDown, FieldKind::Speed},
            {kDistance, params.distance, FieldKind::Length},
            {kLoadStop, params.loadStop, FieldKind::Force},
            {kHoldTimeEnd, double(params.holdTimeEnd), FieldKind::Seconds},
            {kHoldTimeReference, double(params.holdTimeReference), FieldKind::Seconds},
            {kTime, double(params.time), FieldKind::Seconds},
            {kCycleCount, double(params.cycleCount), FieldKind::Cycles}};
    };
    return readProgram<CycleApp, CycleParams>(object, limits, ok, error, bindFields, rangedFields);
}

} // namespace

// The limits given here set the upper ends for the range checks, so the same document may be
// accepted for one stand and refused for another.
Deserializer::Deserializer(const StandInfo& limits)
    : m_limits(limits)
{
}

AppModelUnion Deserializer::deserialize(const QJsonObject& object, bool& ok) const
{
    // For callers that need only success or failure; the reason is discarded.
    ProgramReadError error;
    return deserialize(object, ok, error);
}

AppModelUnion Deserializer::deserialize(const QJsonObject& object, bool& ok,
                                        ProgramReadError& error) const
{
    // A missing program name, or one that is not a text, ends up as Unknown and is refused in the
    // default branch.
    const App app = appFromJsonText(object.value(kAppType).toString());
    ok = false;
    // Clears what an earlier call may have left, so a reused error object describes this reading
    // alone.
    error = ProgramReadError();
    bool read = false;
    switch (app) {
    case App::Peak: {
        const PeakApp model = readPeak(object, m_limits, read, error);
        return unionOf(model, read, ok);
    }
    case App::Cycle: {
        const CycleApp model = readCycle(object, m_limits, read, error);
        return unionOf(model, read, ok);
    }
    case App::Step: {
        // The template arguments pair each program with its step type, which selects the readStep
        // overload.
        const StepApp model = readStepProgram<StepApp, NormalStep>(object, m_limits, read, error);
        return unionOf(model, read, ok);
    }
    case App::Advanced: {
        const AdvancedApp model = readStepProgram<AdvancedApp, AdvancedStep>(object, m_limits, read, error);
        return unionOf(model, read, ok);
    }
    default:
        error.kind = ProgramReadError::UnknownProgram;
        return AppModelUnion();
    }
}

PeakApp Deserializer::deserializePeak(const QJsonObject& object, bool& ok) const
{
    ProgramReadError error;
    // Does not look at the program name in the object; the caller must already know that it holds
    // a Peak program. The same goes for the three functions below.
    return readPeak(object, m_limits, ok, error);
}

CycleApp Deserializer::deserializeCycle(const QJsonObject& object, bool& ok) const
{
    ProgramReadError error;
    return readCycle(object, m_limits, ok, error);
}

StepApp Deserializer::deserializeStep(const QJsonObject& object, bool& ok) const
{
    ProgramReadError error;
    return readStepProgram<StepApp, NormalStep>(object, m_limits, ok, error);
}

AdvancedApp Deserializer::deserializeAdvanced(const QJsonObject& object, bool& ok) const
{
    ProgramReadError error;
    // Shares the head with the Step program but not the steps: a step written by a Step program
    // has no action and is refused at that key.
    return readStepProgram<AdvancedApp, AdvancedStep>(object, m_limits, ok, error);
}

} // namespace Ryn::Stand
