#pragma once

#include <QObject>

#include <functional>

namespace Ryn::Stand {

// After a file was loaded into the stand view, the program controller asks
// before its next start replaces the file's rows (a manual recording learns
// it from the run's authorship).
class OnCsvLoadedHandler : public QObject
{
    Q_OBJECT
public:
    // Any controller with markDataLoaded(); kept by reference.
    template <class ProgramController>
    explicit OnCsvLoadedHandler(ProgramController& program, QObject* parent = nullptr)
        : QObject(parent)
        , m_markProgram([&program] { program.markDataLoaded(); })
    {
    }

public slots:
    void onDataLoaded();

private:
    std::function<void()> m_markProgram;
};

} // namespace Ryn::Stand
