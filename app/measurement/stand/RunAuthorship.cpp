#include "app/measurement/stand/RunAuthorship.h"

namespace Ryn::Stand {

RunAuthorship::Phase RunAuthorship::next(Phase phase, Event event)
{
    switch (event) {
    case Event::Cleared:
        return Phase::Empty;
    case Event::ManualStarted:
        return Phase::Manual;
    case Event::ManualRow:
        // A row written after a clear during the recording is still its own;
        // one over another's rows does not make them the recording's.
        return phase == Phase::Others ? Phase::Others : Phase::Manual;
    case Event::ProgramRow:
    case Event::FileLoaded:
        return Phase::Others;
    case Event::ManualLeft:
        // Coming back to Manual is a new recording.
        return phase == Phase::Manual ? Phase::Others : phase;
    }
    return phase;
}

} // namespace Ryn::Stand
