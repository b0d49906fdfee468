#pragma once

#include <QObject>

#include <functional>

namespace Ryn::Stand {

// After a file was loaded into the stand view, the program and the manual
// controller each ask before their next start replaces the file's rows.
class OnCsvLoadedHandler : public QObject
{
    Q_OBJECT
public:
    // Any two controllers with markDataLoaded(); kept by reference.
    template <class ProgramController, class ManualController>
    OnCsvLoadedHandler(ProgramController& program, ManualController& manual,
                       QObject* parent = nullptr)
        : QObject(parent)
        , m_markProgram([&program] { program.markDataLoaded(); })
        , m_markManual([&manual] { manual.markDataLoaded(); })
    {
    }

public slots:
    void onDataLoaded();

private:
    std::function<void()> m_markProgram;
    std::function<void()> m_markManual;
};

} // namespace Ryn::Stand
