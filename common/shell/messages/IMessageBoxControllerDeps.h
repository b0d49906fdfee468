/*
 * Gathers the message box interfaces behind one object, so that a receiver depends on abstract
 * kinds and not on the class that implements them.
 */
#pragma once

namespace Common {

// Declarations are enough here because the getters return references; code that calls a box
// includes the header of that kind itself.
class IClearDataMessageBox;
class IMessageBoxFirmware;
class IMessageBoxesEncoding;
class IMessageBoxesJson;
class IMessageBoxesTerminal;
class IMessageBoxesUnsavedResults;
class IMessageBoxesUnsavedWorkspace;
class IMessageExportMessageBoxes;
class INothingtoSaveMessageBox;

// The shared message boxes, one interface a kind, as the tabs and their
// controllers receive them.
class IMessageBoxControllerDeps
{
public:
    virtual ~IMessageBoxControllerDeps() = default;
    virtual IMessageBoxesTerminal& terminalMessages() = 0;
    virtual INothingtoSaveMessageBox& nothingToSaveMessage() = 0;
    virtual IClearDataMessageBox& clearDataMessage() = 0;
    virtual IMessageBoxesJson& jsonMessages() = 0;
    virtual IMessageBoxesEncoding& encodingMessages() = 0;
    virtual IMessageBoxFirmware& firmwareMessages() = 0;
    virtual IMessageExportMessageBoxes& exportMessages() = 0;
    virtual IMessageBoxesUnsavedResults& unsavedResultsMessages() = 0;
    virtual IMessageBoxesUnsavedWorkspace& unsavedWorkspaceMessages() = 0;
};

} // namespace Common
