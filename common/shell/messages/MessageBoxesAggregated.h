/*
 * Puts twelve narrow message interfaces behind one object, so that a caller can depend on just the
 * interface with its own messages while they share one handler and one text provider. The
 * declarations fall into show methods, which only inform, and ask methods, whose bool carries the
 * user's answer back to the caller. Wording and escaping are left to the implementation, so
 * callers pass raw paths, reasons and texts.
 */
#pragma once

#include "common/shell/messages/IClearDataMessageBox.h"
#include "common/shell/messages/IMessageBoxFirmware.h"
#include "common/shell/messages/IMessageBoxesEncoding.h"
#include "common/shell/messages/IMessageBoxesFileOperation.h"
#include "common/shell/messages/IMessageBoxesJson.h"
#include "common/shell/messages/IMessageBoxesSearch.h"
#include "common/shell/messages/IMessageBoxesSettings.h"
#include "common/shell/messages/IMessageBoxesTerminal.h"
#include "common/shell/messages/IMessageBoxesUnsavedResults.h"
#include "common/shell/messages/IMessageBoxesUnsavedWorkspace.h"
#include "common/shell/messages/IMessageExportMessageBoxes.h"
#include "common/shell/messages/INothingtoSaveMessageBox.h"
#include "common/shell/messages/MessageBoxTrProvider.h"

namespace Common {

// A forward declaration is enough, since only a reference to the handler is held.
class AbstractMessageBoxHandler;

// The shared library's messages: every text is read from the provider when
// the box is shown, so it is always in the current language.
class MessageBoxesAggregated : public INothingtoSaveMessageBox,
                               public IClearDataMessageBox,
                               public IMessageBoxesJson,
                               public IMessageBoxesEncoding,
                               public IMessageBoxFirmware,
                               public IMessageBoxesTerminal,
                               public IMessageBoxesFileOperation,
                               public IMessageExportMessageBoxes,
                               public IMessageBoxesUnsavedResults,
                               public IMessageBoxesUnsavedWorkspace,
                               public IMessageBoxesSearch,
                               public IMessageBoxesSettings
{
public:
    explicit MessageBoxesAggregated(AbstractMessageBoxHandler& handler);

    void showNothingToSave() override;
    bool askClearData() override;
    // Line and column are printed as given, with no shift between counting from 0 and from 1, so
    // the caller passes them as the user should read them.
    void showJsonParseError(const QString& filePath, const QString& parserError, int line,
                            int column) override;
    void showJsonFileNotUsable(const QString& filePath, const QString& reason) override;
    // The index counts from 0 within the text; one outside it is accepted.
    void showCannotEncode(const QString& text, int index) override;
    void showFirmwareUpdated() override;
    void showFirmwareUpdateFailed() override;
    // Pass a path whenever there is a reason: without the path the reason is not shown.
    void showFirmwareFileRefused(const QString& filePath, const QString& reason) override;
    // The path is only quoted in the question; the file is not opened or checked here.
    bool askUploadFirmware(const QString& filePath) override;
    void showInvalidFile() override;
    bool askClearLogs() override;
    bool askRestoreDefaultCommands() override;
    void showCommandNotSent() override;
    void showFileOpenError(const QString& filePath, const QString& reason) override;
    void showFileSaveError(const QString& filePath, const QString& reason) override;
    void showSettingsNotUsable(const QString& filePath, const QString& reason) override;
    void showSettingsNotSaved(const QString& filePath, const QString& reason) override;
    void showExportNotStarted(const QString& filePath) override;
    void showExportStarted(const QString& filePath) override;
    void showExportEnded(const QString& filePath) override;
    bool askDiscardUnsavedResults() override;
    bool askDiscardUnsavedWorkspace() override;
    bool askSearchWhileConnected() override;
    bool askSwitchWhileConnected() override;
    void showNoBaudRate() override;
    void showNoSearchMode() override;

private:
    QString text(MessageBoxTrProvider::Key key) const;

    // Not owned, and fixed for the life of this object.
    AbstractMessageBoxHandler& m_handler;
    // Held by value, so its full definition is needed above. As a QObject it cannot be copied,
    // which makes this class uncopyable too. text() is const, so translate() has to work on a
    // const provider.
    MessageBoxTrProvider m_trProvider;
};

} // namespace Common
