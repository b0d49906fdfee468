#pragma once

class QWidget;

namespace Common {

class ConnectionStateChangeMessageBoxHandler;
class IMessageBoxesTerminal;
class ITerminalDependencyCreator;
class LogModelHandler;
class ProgramStopper;
class TabTerminal;
class TerminalSignalHandler;

// What building the terminal page needs from the shared context.
struct TabTerminalDeps
{
    TerminalSignalHandler& signalHandler;
    IMessageBoxesTerminal& terminalBoxes;
    LogModelHandler& logHandler;
    bool echoCheckEnabled;
    // Both optional: at close the connection notices are switched off.
    ProgramStopper* stopper = nullptr;
    ConnectionStateChangeMessageBoxHandler* connectionBoxes = nullptr;
};

// Builds the terminal page over the application's commands and help menu, or
// the built-in force-gauge set without a creator, and wires it to the log view
// and the signal handler. The caller owns the page; its provider and menu are
// the page's children.
TabTerminal* createTabTerminal(const TabTerminalDeps& deps, ITerminalDependencyCreator* creator,
                               QWidget* parent = nullptr);

} // namespace Common
