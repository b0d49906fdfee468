#pragma once

namespace Ryn::Stand {

// Whose rows the stand run holds, so that one run is one recording: a manual
// recording goes on only over its own rows; rows of a program run, of a file
// or of a manual recording the program choice has ended are another's, and a
// recording is asked to clear them first.
class RunAuthorship
{
public:
    enum class Phase {
        Empty,      // cleared: no rows, or none written since the clear
        Manual,     // the manual recording's, which may go on
        Others,     // a program run's, a file's, or a manual recording ended
    };
    enum class Event {
        Cleared,
        ManualStarted,   // the user agreed to a manual recording over the run
        ManualRow,       // a live row of the manual recalculator
        ProgramRow,      // a live row of the program recalculator
        FileLoaded,
        ManualLeft,      // another program was chosen
    };

    static Phase next(Phase phase, Event event);

    void handle(Event event) { m_phase = next(m_phase, event); }
    Phase phase() const { return m_phase; }
    // A manual Start goes on with the run without a question.
    bool manualRecordingGoesOn() const { return m_phase != Phase::Others; }

private:
    Phase m_phase = Phase::Empty;
};

} // namespace Ryn::Stand
