/*
 * Serves the message interfaces from one aggregated object that shows its boxes through one
 * handler. The override accessors return that same object, each under a narrower type, so a
 * receiver sees just the messages it needs. The accessors below them are not part of the interface
 * and need the concrete type.
 */
#pragma once

#include "common/shell/messages/IMessageBoxControllerDeps.h"
#include "common/shell/messages/MessageBoxesAggregated.h"
#include "common/shell/messages/MultiMessageBoxHandler.h"

#include <QWidget>

namespace Common {

// The shared message boxes: one handler that shows them, and every kind of
// message over it. Built before the shared context, which gives it its
// parent window.
class MessageBoxContext : public IMessageBoxControllerDeps
{
public:
    MessageBoxContext();
    // The references handed out point into this object; a copy would have its own handler,
    // untouched by a parent or title set here later.
    MessageBoxContext(const MessageBoxContext&) = delete;
    MessageBoxContext& operator=(const MessageBoxContext&) = delete;

    IMessageBoxesTerminal& terminalMessages() override { return m_messages; }
    INothingtoSaveMessageBox& nothingToSaveMessage() override { return m_messages; }
    IClearDataMessageBox& clearDataMessage() override { return m_messages; }
    IMessageBoxesJson& jsonMessages() override { return m_messages; }
    IMessageBoxesEncoding& encodingMessages() override { return m_messages; }
    IMessageBoxFirmware& firmwareMessages() override { return m_messages; }
    IMessageExportMessageBoxes& exportMessages() override { return m_messages; }
    IMessageBoxesUnsavedResults& unsavedResultsMessages() override { return m_messages; }
    IMessageBoxesUnsavedWorkspace& unsavedWorkspaceMessages() override { return m_messages; }

    MultiMessageBoxHandler& messageBoxHandler() { return m_handler; }
    IMessageBoxesSearch& searchMessages() { return m_messages; }
    IMessageBoxesFileOperation& fileOperationMessages() { return m_messages; }
    IMessageBoxesSettings& settingsMessages() { return m_messages; }
    // Goes to the shared handler, so it concerns the boxes of the different message kinds alike,
    // as does the title.
    void setParentWidget(QWidget* parent) { m_handler.setParent(parent); }
    void setTitle(const QString& title) { m_handler.setTitle(title); }

private:
    // Must stay declared before m_messages: members are constructed in declaration order, and
    // m_messages is built from the handler.
    MultiMessageBoxHandler m_handler;
    MessageBoxesAggregated m_messages;
};

} // namespace Common
