#pragma once

#include "app/communication/codec/StandInfo.h"
#include "app/stand/programs/IDeserializer.h"

namespace Ryn::Stand {
struct ProgramReadError;
} // namespace Ryn::Stand

namespace Ryn::Stand {

// Every key of a program, of its head and of its steps is required; values are
// stored as they are, without unit conversion. A number outside the range its
// editor field allows in the program's unit system (FieldRanges, lengths
// bounded by `limits`) is refused, so a file never brings the stand a value a
// user could not type. Each reader fills temporaries and returns a default
// model unless the whole object read. A Step or Advanced program must hold at
// least "Step Count" steps: a missing step is never filled in with a default one.
class Deserializer : public IDeserializer {
public:
    explicit Deserializer(const StandInfo& limits);

    AppModelUnion deserialize(const QJsonObject& object, bool& ok) const override;
    // As above; a failure also says why, for the user.
    AppModelUnion deserialize(const QJsonObject& object, bool& ok, ProgramReadError& error) const;

    PeakApp deserializePeak(const QJsonObject& object, bool& ok) const;
    CycleApp deserializeCycle(const QJsonObject& object, bool& ok) const;
    StepApp deserializeStep(const QJsonObject& object, bool& ok) const;
    AdvancedApp deserializeAdvanced(const QJsonObject& object, bool& ok) const;

private:
    StandInfo m_limits;
};

} // namespace Ryn::Stand
