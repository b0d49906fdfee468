// A stand program document as read from a file: JSON text, the check for a
// key given twice, then the program reader. A refusal always says why; a
// program that reads holds every step its count names and only values its
// editor's fields allow, and is written and read again and must come back the
// same. Input: the file's bytes; the odd sizes are read for the larger stand.
#include "fuzz/FuzzSupport.h"

#include "app/stand/programs/AppJsonSerializer.h"
#include "app/stand/programs/AppModelUnion.h"
#include "app/stand/programs/Deserializer.h"
#include "app/stand/programs/FieldRanges.h"
#include "app/stand/programs/ProgramJsonKeys.h"
#include "app/stand/programs/ProgramReadError.h"
#include "app/stand/programs/StepAppCommon.h"
#include "common/data/files/DuplicateJsonKey.h"
#include "common/data/files/JsonFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

using namespace Ryn;
using namespace Ryn::Stand;

namespace {

using Checks = std::initializer_list<std::pair<double, FieldKind>>;

// Stops at the first value outside its range. The same number can pass for one unit system and
// fail for the other, so a caller passes the program's own unit system along with its values. An
// empty list counts as in range.
bool allIn(Checks values, UnitSystem unitSystem, const Ryn::StandInfo& limits)
{
    for (const auto& [value, kind] : values) {
        if (!fieldRange(kind, unitSystem, limits).contains(value))
            return false;
    }
    return true;
}

// Tells which range a stop condition's value is held to: Travel and Position are lengths, Time is
// seconds, and whatever is left is a force. SampleBreak would land in the default too, so the
// caller has to rule it out before asking.
FieldKind conditionKind(StopCondition condition)
{
    switch (condition) {
    case StopCondition::Time:
        return FieldKind::Seconds;
    case StopCondition::Travel:
    case StopCondition::Position:
        return FieldKind::Length;
    default:
        return FieldKind::Force;
    }
}

// Written out field by field, apart from the reader's own table.
bool withinEditorRanges(const AppModelUnion& program, const Ryn::StandInfo& limits)
{
    switch (program.currentApp()) {
    case App::Peak: {
        const PeakApp p = program.peak();
        return allIn({{p.referencePosition(), FieldKind::Length}, {p.speed(), FieldKind::Speed},
                      {p.distance(), FieldKind::Length}, {p.loadStop(), FieldKind::Force}},
                     p.unitSystem(), limits);
    }
    case App::Cycle: {
        const CycleApp c = program.cycle();
        return allIn({{c.referencePosition(), FieldKind::Length}, {c.speedUp(), FieldKind::Speed},
                      {c.speedDown(), FieldKind::Speed}, {c.distance(), FieldKind::Length},
                      {c.loadStop(), FieldKind::Force}, {double(c.holdTimeEnd()), FieldKind::Seconds},
                      {double(c.holdTimeReference()), FieldKind::Seconds},
                      {double(c.time()), FieldKind::Seconds}, {double(c.cycleCount()), FieldKind::Cycles}},
                     c.unitSystem(), limits);
    }
    case App::Step: {
        const StepApp s = program.step();
        // The step count is judged here, before the loop relies on it: a count out of range leaves
        // `in` false and no step is fetched.
        bool in = allIn({{s.referencePosition(), FieldKind::Length},
                         {double(s.cycleCount()), FieldKind::Cycles}, {double(s.stepCount()), FieldKind::Steps}},
                        s.unitSystem(), limits);
        // `in` is tested first on each round. Without that, a good step after a bad one would
        // overwrite the false result and the program would pass.
        for (int i = 0; in && i < int(s.stepCount()); ++i) {
            const NormalStep n = s.step(i);
            in = allIn({{n.speed(), FieldKind::Speed}, {n.distance(), FieldKind::Length},
                        {n.loadStop(), FieldKind::Force}, {n.holdTime(), FieldKind::Seconds}},
                       s.unitSystem(), limits);
        }
        return in;
    }
    case App::Advanced: {
        const AdvancedApp a = program.advanced();
        bool in = allIn({{a.referencePosition(), FieldKind::Length},
                         {double(a.cycleCount()), FieldKind::Cycles}, {double(a.stepCount()), FieldKind::Steps}},
                        a.unitSystem(), limits);
        for (int i = 0; in && i < int(a.stepCount()); ++i) {
            const AdvancedStep step = a.step(i);
            // The action decides which fields count. A Hold step is judged by its hold time alone,
            // so its speed or force may hold anything without failing the check.
            switch (step.action()) {
            case Action::Hold:
                in = allIn({{step.holdTime(), FieldKind::Seconds}}, a.unitSystem(), limits);
                // This leaves only the switch; the loop itself ends through `in` once a step has
                // failed.
                break;
            case Action::ConstForce:
                in = allIn({{step.constForceTime(), FieldKind::Seconds}, {step.force(), FieldKind::Force},
                            {step.tolerance(), FieldKind::Tolerance}},
                           a.unitSystem(), limits);
                break;
            // Any action besides Hold and ConstForce is judged by its speed and its stop
            // condition. SampleBreak is let through before conditionKind() is asked, since its
            // condition value would otherwise be measured as a force.
            default:
                in = allIn({{step.speed(), FieldKind::Speed}}, a.unitSystem(), limits)
                    && (step.stopCondition() == StopCondition::SampleBreak
                        || allIn({{step.conditionValue(), conditionKind(step.stopCondition())}},
                                 a.unitSystem(), limits));
                break;
            }
        }
        return in;
    }
    // An app kind not listed above fails, so a new kind that the reader accepts needs its own case
    // here.
    default:
        return false;
    }
}

} // namespace

FUZZ_SET_UP_ONCE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    // Any bytes, parsed or not, are walked without reading past them.
    const std::optional<Common::Json::DuplicateKey> twice = Common::Json::findDuplicateKey(bytes);
    if (twice) {
        // The offset is that of the key's opening quote. It can't be 0, because an object's brace
        // comes before any key, and the bounds are tested before at() uses it.
        FUZZ_CHECK(twice->offset > 0 && twice->offset < bytes.size() && bytes.at(twice->offset) == '"');
        const Common::Json::TextPlace place = Common::Json::textPlace(bytes, twice->offset);
        FUZZ_CHECK(place.line >= 1 && place.line <= bytes.count('\n') + 1);
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (document.isNull()) {
        // The place the refusal names lies within the text.
        const Common::Json::TextPlace place = Common::Json::textPlace(bytes, parseError.offset);
        FUZZ_CHECK(place.line >= 1 && place.line <= bytes.count('\n') + 1);
        FUZZ_CHECK(place.column >= 1 && place.column <= bytes.size() + 1);
    }
    // A key given twice is refused with the file, before the program reader.
    if (!document.isObject() || twice)
        return 0;

    Ryn::StandInfo limits;
    // The parity of the size picks the stand, so no input byte is spent on the choice and the
    // whole input stays the file. Both travels are set because a program may be in either unit
    // system.
    if (size % 2) {
        limits.travelMm = 500.0;
        limits.travelIn = 19.0;
    }
    // Built only once the limits are final; withinEditorRanges() gets the same limits, so reader
    // and check judge by the same stand.
    const Deserializer reader(limits);
    bool ok = false;
    ProgramReadError error;
    const AppModelUnion program = reader.deserialize(document.object(), ok, error);
    // Holds in both directions: a success that carries an error kind fails, and so does a refusal
    // without one.
    FUZZ_CHECK(ok == (error.kind == ProgramReadError::None));
    if (!ok) {
        FUZZ_CHECK(!error.text().isEmpty());
        return 0;
    }
    FUZZ_CHECK(withinEditorRanges(program, limits));
    // Never a step the file does not hold.
    const int stepsInFile = document.object().value(JsonKeys::kSteps).toArray().size();
    // A missing or non-array steps key gives an empty array, so stepsInFile is 0 and only a step
    // count of 0 passes.
    if (program.currentApp() == App::Step) {
        FUZZ_CHECK(program.step().stepCount() <= StepAppCommon::kMaxStepCount);
        FUZZ_CHECK(int(program.step().stepCount()) <= stepsInFile);
    }
    if (program.currentApp() == App::Advanced) {
        FUZZ_CHECK(program.advanced().stepCount() <= StepAppCommon::kMaxStepCount);
        FUZZ_CHECK(int(program.advanced().stepCount()) <= stepsInFile);
    }

    const QJsonObject written = AppJsonSerializer(program).serialize();
    FUZZ_CHECK(!written.isEmpty());
    bool readAgain = false;
    // The same reader is used, so the written program is held to the same travel limits as the
    // file was.
    const AppModelUnion again = reader.deserialize(written, readAgain);
    FUZZ_CHECK(readAgain);
    FUZZ_CHECK(again.currentApp() == program.currentApp());
    // Two written forms are compared, not the written form with the input, so spacing, key order
    // or number spelling in the file make no difference.
    FUZZ_CHECK(AppJsonSerializer(again).serialize() == written);
    return 0;
}
