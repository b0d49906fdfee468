// A stand program document as read from a file: JSON text, then the program
// reader. A refusal always says why; a program that reads holds every step its
// count names and is written and read again and must come back the same.
// Input: the file's bytes.
#include "fuzz/FuzzSupport.h"

#include "app/stand/programs/AppJsonSerializer.h"
#include "app/stand/programs/AppModelUnion.h"
#include "app/stand/programs/Deserializer.h"
#include "app/stand/programs/ProgramJsonKeys.h"
#include "app/stand/programs/ProgramReadError.h"
#include "app/stand/programs/StepAppCommon.h"
#include "common/data/files/JsonFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cstddef>
#include <cstdint>

using namespace Ryn::Stand;

FUZZ_SET_UP_ONCE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (document.isNull()) {
        // The place the refusal names lies within the text.
        const Common::Json::TextPlace place = Common::Json::textPlace(bytes, parseError.offset);
        FUZZ_CHECK(place.line >= 1 && place.line <= bytes.count('\n') + 1);
        FUZZ_CHECK(place.column >= 1 && place.column <= bytes.size() + 1);
    }
    if (!document.isObject())
        return 0;

    const Deserializer reader;
    bool ok = false;
    ProgramReadError error;
    const AppModelUnion program = reader.deserialize(document.object(), ok, error);
    FUZZ_CHECK(ok == (error.kind == ProgramReadError::None));
    if (!ok) {
        FUZZ_CHECK(!error.text().isEmpty());
        return 0;
    }
    // Never a step the file does not hold.
    const int stepsInFile = document.object().value(JsonKeys::kSteps).toArray().size();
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
    const AppModelUnion again = reader.deserialize(written, readAgain);
    FUZZ_CHECK(readAgain);
    FUZZ_CHECK(again.currentApp() == program.currentApp());
    FUZZ_CHECK(AppJsonSerializer(again).serialize() == written);
    return 0;
}
