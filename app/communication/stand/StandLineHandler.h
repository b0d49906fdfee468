#pragma once

#include "app/communication/codec/UnitSystem.h"
#include "app/communication/stand/StandResult.h"
#include "common/communication/commands/ILineHandler.h"

#include <QObject>

namespace Ryn::Communication {

// The lines the stand sends on its own while it runs: result lines, the end
// of a test, and the end of a test carrying the peak values.
class StandLineHandler : public QObject, public Common::Communication::ILineHandler
{
    Q_OBJECT
public:
    explicit StandLineHandler(QObject* parent = nullptr);

    // Returns true when the line was a result, peak or end-of-test line, or
    // a refusal; any other line is dropped.
    bool handleStandLine(const QByteArray& line);
    void handleLine(const QByteArray& line) override { handleStandLine(line); }

signals:
    void resultReceived(Ryn::Communication::Stand::StandResult result, UnitSystem us);
    void testEndPeak(Ryn::Communication::Stand::StandResult result);
    void testEnd();
    // A refusal no command took: the answer to one given up, come out of
    // its turn or after every answer it was owed. `errorType` an
    // ErrorMessages::Type.
    void strayRefusal(int errorType);
};

} // namespace Ryn::Communication
