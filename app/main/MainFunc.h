#pragma once

#include "app/communication/context/DeviceContext.h"
#include "app/search/SearchUtilsCreator.h"

#include <functional>

namespace Common {
class ProgramContextCommon;
namespace Communication {
class ISerialPortLister;
}
} // namespace Common

namespace Ryn {

class MainWindow;
class ProgramContext;

// What a test may put into the program: the serial ports the program sees,
// the devices' and the search probes' timings, and a look at the program once
// its window is shown, before the event loop.
struct ProgramSeams
{
    const Common::Communication::ISerialPortLister* ports = nullptr;
    DeviceContext::Timings deviceTimings;
    Communication::SearchUtilsCreator::Timings probeTimings;
    std::function<void(Common::ProgramContextCommon&, ProgramContext&, MainWindow&)> started;
};

// The whole life of the program; returns the event loop's exit code.
int mainfunc(int argc, char** argv);
int mainfunc(int argc, char** argv, const ProgramSeams& seams);

} // namespace Ryn
