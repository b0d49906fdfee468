/*
 * Builds a program model from the text fields of a profile, where a field's place in the list
 * decides its meaning. The field count is checked first, then the fields are converted, and only
 * when all conversions succeed are the parameters filled in and given to a model. Step and
 * Advanced share one template that reads the header and then one comma-separated reply per step.
 * parseProfileParameters() picks the parser by program and reports a missing model as false.
 */
#include "app/communication/stand/ProfileParser.h"

#include "app/communication/codec/StandCodec.h"
#include "app/communication/stand/ProfileFieldConversions.h"

#include <optional>

namespace Ryn::Communication::Stand {

namespace {

using namespace Ryn::Stand;

// Exact counts, not minimums: a Peak profile of seven or nine fields is rejected, and the at()
// calls in the parsers rely on that.
constexpr int kPeakFields = 8;
constexpr int kCycleFields = 15;
constexpr int kNormalStepFields = 5;
constexpr int kAdvancedStepFields = 4;

// This and the next wrappers turn the codec's Unknown value or a cleared ok flag into an empty
// optional, so a parser can test its fields in one condition.
std::optional<Direction> readDirection(const QString& text)
{
    const Direction direction = parseDirectionCode(text);
    if (direction == Direction::Unknown)
        return std::nullopt;
    return direction;
}

std::optional<bool> readYesNo(const QString& text)
{
    bool ok = false;
    const bool value = parseYesNoCode(text, &ok);
    return ok ? std::optional<bool>(value) : std::nullopt;
}

std::optional<UnitSystem> readUnitSystem(const QString& text)
{
    const UnitSystem unitSystem = parseUnitSystemCode(text);
    if (unitSystem == UnitSystem::Unknown)
        return std::nullopt;
    return unitSystem;
}

std::optional<QList<double>> readDoubles(const QStringList& texts)
{
    bool ok = false;
    QList<double> values = toDoubleList(texts, &ok);
    return ok ? std::optional<QList<double>>(values) : std::nullopt;
}

std::optional<QList<quint32>> readUnsigned(const QStringList& texts)
{
    bool ok = false;
    QList<quint32> values = toUnsignedList(texts, &ok);
    return ok ? std::optional<QList<quint32>>(values) : std::nullopt;
}

std::optional<PeakApp> parsePeak(const QStringList& f)
{
    if (f.size() != kPeakFields)
        return std::nullopt;
    // mid(2, 4) takes fields 2 to 5, so numbers->at(0) is field 2 and numbers->at(3) is field 5;
    // one bad number loses all four.
    const auto numbers = readDoubles(f.mid(2, 4));
    const auto unitSystem = readUnitSystem(f.at(1));
    const auto direction = readDirection(f.at(6));
    const auto autoReturn = readYesNo(f.at(7));
    if (!numbers || !unitSystem || !direction || !autoReturn)
        return std::nullopt;
    PeakParams params;
    params.id = f.at(0);
    params.unitSystem = *unitSystem;
    params.referencePosition = numbers->at(0);
    params.speed = numbers->at(1);
    params.distance = numbers->at(2);
    params.loadStop = numbers->at(3);
    params.direction = *direction;
    params.autoReturn = *autoReturn;
    PeakApp model;
    model.setParams(params);
    return model;
}

std::optional<CycleApp> parseCycle(const QStringList& f)
{
    if (f.size() != kCycleFields)
        return std::nullopt;
    // Fields 2 to 6 may have decimals. The counts below skip field 12, which holds the mode as
    // text, so counts->at(2) is field 13 and counts->at(3) is field 14.
    const auto numbers = readDoubles(f.mid(2, 5));
    const auto counts = readUnsigned({f.at(10), f.at(11), f.at(13), f.at(14)});
    const auto unitSystem = readUnitSystem(f.at(1));
    const auto direction = readDirection(f.at(7));
    const auto autoReturn = readYesNo(f.at(8));
    const auto breakStop = readYesNo(f.at(9));
    const CycleAppMode mode = cycleModeFromText(f.at(12));
    if (!numbers || !counts || !unitSystem || !direction || !autoReturn || !breakStop
        || mode == CycleAppMode::Unknown)
        return std::nullopt;
    CycleParams params;
    params.id = f.at(0);
    params.unitSystem = *unitSystem;
    params.referencePosition = numbers->at(0);
    params.speedUp = numbers->at(1);
    params.speedDown = numbers->at(2);
    params.distance = numbers->at(3);
    params.loadStop = numbers->at(4);
    params.direction = *direction;
    params.autoReturn = *autoReturn;
    params.breakStop = *breakStop;
    params.holdTimeEnd = counts->at(0);
    params.holdTimeReference = counts->at(1);
    params.mode = mode;
    params.time = counts->at(2);
    params.cycleCount = counts->at(3);
    CycleApp model;
    model.setParams(params);
    return model;
}

// A step reply has no unit field of its own, so the units come from the profile header.
std::optional<NormalStep> parseNormalStep(const QByteArray& reply, UnitSystem unitSystem)
{
    const QStringList f = fieldTexts(reply.split(','));
    if (f.size() != kNormalStepFields)
        return std::nullopt;
    // Field 3 is the direction and stays out of the numbers, so numbers->at(3) is field 4.
    const auto numbers = readDoubles({f.at(0), f.at(1), f.at(2), f.at(4)});
    const auto direction = readDirection(f.at(3));
    if (!numbers || !direction)
        return std::nullopt;
    return NormalStep(numbers->at(0), numbers->at(1), numbers->at(2), *direction, numbers->at(3),
                      unitSystem);
}

std::optional<AdvancedStep> parseAdvancedStep(const QByteArray& reply, UnitSystem unitSystem)
{
    const QStringList f = fieldTexts(reply.split(','));
    if (f.size() != kAdvancedStepFields)
        return std::nullopt;
    // The condition in field 2 is decoded first because it decides how field 1 is read: as a
    // direction for a move or hold, as a number for constant force.
    const StopCondition condition = stopConditionFromCode(f.at(2));
    if (condition == StopCondition::Unknown)
        return std::nullopt;
    if (condition == StopCondition::ConstForce) {
        // Fields 0, 1 and 3 holding 20, 0.5 and 3 give numbers in that order, but the call below
        // passes 3, 20, 0.5: the last field goes first.
        const auto numbers = readDoubles({f.at(0), f.at(1), f.at(3)});
        if (!numbers)
            return std::nullopt;
        return AdvancedStep::makeConstForce(unitSystem, numbers->at(2), numbers->at(0),
                                            numbers->at(1));
    }
    const auto numbers = readDoubles({f.at(0), f.at(3)});
    // A direction has to be readable even when the step turns out to be a hold, which then drops
    // it.
    const auto direction = readDirection(f.at(1));
    if (!numbers || !direction)
        return std::nullopt;
    const double speed = numbers->at(0);
    const double value = numbers->at(1);
    // A timed step that does not move is a hold.
    if (condition == StopCondition::Time && speed == 0.0)
        return AdvancedStep::makeHold(unitSystem, value);
    return AdvancedStep::makeMove(unitSystem, *direction, speed, condition, value);
}

// Both step programs run through this loop and differ only in the model type and the step parser
// passed in. One unreadable step discards the whole program, so a partly filled model is not
// returned.
template <typename Model, typename ParseStep>
std::optional<Model> parseStepProgram(const QStringList& fields,
                                      const QList<QByteArray>& stepReplies, ParseStep parseStep)
{
    bool ok = false;
    const StepAppParams header = parseStepHeader(fields, &ok);
    if (!ok)
        return std::nullopt;
    Model model;
    model.setParams(header);
    for (int i = 0; i < stepReplies.size(); ++i) {
        const auto step = parseStep(stepReplies.at(i), header.unitSystem);
        if (!step)
            return std::nullopt;
        // The place of a reply in the list becomes the step's index, counted from 0, so the
        // replies must be in step order.
        model.setStep(i, *step);
    }
    return model;
}

} // namespace

bool parseProfileParameters(AppModelUnion& out, App app, const QList<QByteArray>& profileFields,
                            const QList<QByteArray>& stepReplies)
{
    const QStringList fields = fieldTexts(profileFields);
    switch (app) {
    case App::Peak: {
        const auto model = parsePeak(fields);
        out = AppModelUnion(model.value_or(PeakApp()));
        return model.has_value();
    }
    case App::Cycle: {
        const auto model = parseCycle(fields);
        out = AppModelUnion(model.value_or(CycleApp()));
        return model.has_value();
    }
    case App::Step: {
        const auto model = parseStepProgram<StepApp>(fields, stepReplies, parseNormalStep);
        out = model ? AppModelUnion(*model) : AppModelUnion();
        return model.has_value();
    }
    case App::Advanced: {
        const auto model = parseStepProgram<AdvancedApp>(fields, stepReplies, parseAdvancedStep);
        out = model ? AppModelUnion(*model) : AppModelUnion();
        return model.has_value();
    }
    default:
        return false;
    }
}

} // namespace Ryn::Communication::Stand
