/*
 * Words the shared library's message boxes and passes each one to a single handler. A method
 * fetches its text by key and picks the kind of box: information, warning, critical or question.
 * Fixed texts go on unchanged, while those that quote a path, a reason or a user's text are
 * composed with the RichText functions and passed along with Qt::RichText. The ask methods return
 * the user's answer, the show methods nothing. No call changes the object's own members, so the
 * methods need no order.
 */
#include "common/shell/messages/MessageBoxesAggregated.h"

#include "common/shell/messages/MessageBoxBuilders.h"
#include "common/shell/messages/RichText.h"

namespace Common {

// Keeps a reference only, so the handler must outlive this object.
MessageBoxesAggregated::MessageBoxesAggregated(AbstractMessageBoxHandler& handler)
    : m_handler(handler)
{
}

// Returns the text with its placeholders still in it; filling them is up to the caller. The enum
// parameter keeps a plain number or another provider's key from compiling.
QString MessageBoxesAggregated::text(MessageBoxTrProvider::Key key) const
{
    return m_trProvider.translate(key);
}

// Messages that quote a path, a parser error or a user's text are built as
// rich text with that text escaped: shown as automatic text, a quoted "<b>"
// on the first line would switch the whole box to markup.

void MessageBoxesAggregated::showNothingToSave()
{
    showWarningBox(m_handler, text(MessageBoxTrProvider::NothingToSave));
}

bool MessageBoxesAggregated::askClearData()
{
    // The answer is handed back unchanged. MultiMessageBoxHandler::ask() counts Yes alone as true,
    // so there a box closed in another way is a refusal.
    return askQuestionBox(m_handler, text(MessageBoxTrProvider::ClearData));
}

void MessageBoxesAggregated::showJsonParseError(const QString& filePath, const QString& parserError,
                                                int line, int column)
{
    // This stays plain text, because richTextMessage() escapes it below; escaped here as well, a
    // "<" would appear as "&lt;". The three values go into one arg() call, which fills them in one
    // pass: a parser error that contains "%2" keeps it instead of receiving the line number.
    const QString where =
        text(MessageBoxTrProvider::JsonErrorPlace)
            .arg(parserError, QString::number(line), QString::number(column));
    showWarningBox(m_handler,
                   withFileAndCause(richTextMessage(text(MessageBoxTrProvider::JsonParseError), {where}),
                                    filePath),
                   Qt::RichText);
}

void MessageBoxesAggregated::showJsonFileNotUsable(const QString& filePath, const QString& reason)
{
    // The list order is the contract with the text: the path replaces %1 and the reason %2,
    // wherever a translation puts them. A placeholder the text leaves out drops its argument
    // silently.
    showWarningBox(m_handler,
                   richTextMessage(text(MessageBoxTrProvider::JsonFileNotUsable), {filePath, reason}),
                   Qt::RichText);
}

void MessageBoxesAggregated::showCannotEncode(const QString& encodedText, int index)
{
    // An index outside the text quotes no character instead of reading past it.
    const QString character =
        index >= 0 && index < encodedText.size() ? QString(encodedText.at(index)) : QString();
    // For the text "abc", index 1 quotes "b", while -1 and 3 quote nothing. The full text is shown
    // in either case.
    showWarningBox(m_handler,
                   richTextMessage(text(MessageBoxTrProvider::CannotEncode), {character, encodedText}),
                   Qt::RichText);
}

void MessageBoxesAggregated::showFirmwareUpdated()
{
    showInformationBox(m_handler, text(MessageBoxTrProvider::FirmwareUpdated));
}

void MessageBoxesAggregated::showFirmwareUpdateFailed()
{
    showCriticalBox(m_handler, text(MessageBoxTrProvider::FirmwareUpdateFailed));
}

void MessageBoxesAggregated::showFirmwareFileRefused(const QString& filePath, const QString& reason)
{
    // Shares its text with showFirmwareUpdateFailed() and adds the details. withFileAndCause()
    // takes its first argument as finished markup, so the program text is escaped here. An empty
    // path drops the reason too.
    showCriticalBox(m_handler,
                    withFileAndCause(htmlEscaped(text(MessageBoxTrProvider::FirmwareUpdateFailed)),
                                     filePath, reason),
                    Qt::RichText);
}

bool MessageBoxesAggregated::askUploadFirmware(const QString& filePath)
{
    // The path is escaped before it is wrapped; the other way round, the monospace tag itself
    // would be escaped and shown as characters.
    const QString message = text(MessageBoxTrProvider::UploadFirmware).toHtmlEscaped()
                            + htmlLineBreaks(2) + htmlMonospace(htmlEscaped(filePath));
    return askWarningBox(m_handler, message, Qt::RichText);
}

void MessageBoxesAggregated::showInvalidFile()
{
    showWarningBox(m_handler, text(MessageBoxTrProvider::InvalidFile));
}

bool MessageBoxesAggregated::askClearLogs()
{
    return askQuestionBox(m_handler, text(MessageBoxTrProvider::ClearLogs));
}

bool MessageBoxesAggregated::askRestoreDefaultCommands()
{
    return askQuestionBox(m_handler, text(MessageBoxTrProvider::RestoreDefaultCommands));
}

void MessageBoxesAggregated::showCommandNotSent()
{
    showWarningBox(m_handler, text(MessageBoxTrProvider::CommandNotSent));
}

void MessageBoxesAggregated::showFileOpenError(const QString& filePath, const QString& reason)
{
    showWarningBox(m_handler,
                   withFileAndCause(htmlEscaped(text(MessageBoxTrProvider::FileOpenError)), filePath,
                                    reason),
                   Qt::RichText);
}

void MessageBoxesAggregated::showFileSaveError(const QString& filePath, const QString& reason)
{
    // Here the path and reason sit inside the sentence, unlike in showFileOpenError(), which
    // appends them as paragraphs. An empty path therefore leaves a gap in the sentence, and the
    // reason is still shown.
    showWarningBox(m_handler,
                   richTextMessage(text(MessageBoxTrProvider::FileSaveError), {filePath, reason}),
                   Qt::RichText);
}

void MessageBoxesAggregated::showSettingsNotUsable(const QString& filePath, const QString& reason)
{
    showWarningBox(m_handler,
                   richTextMessage(text(MessageBoxTrProvider::SettingsNotUsable), {filePath, reason}),
                   Qt::RichText);
}

void MessageBoxesAggregated::showSettingsNotSaved(const QString& filePath, const QString& reason)
{
    showWarningBox(m_handler,
                   richTextMessage(text(MessageBoxTrProvider::SettingsNotSaved), {filePath, reason}),
                   Qt::RichText);
}

void MessageBoxesAggregated::showExportNotStarted(const QString& filePath)
{
    // With one argument only %1 is filled; a higher number in the text would stay visible as
    // typed.
    showWarningBox(m_handler, richTextMessage(text(MessageBoxTrProvider::ExportNotStarted), {filePath}),
                   Qt::RichText);
}

void MessageBoxesAggregated::showExportStarted(const QString& filePath)
{
    showInformationBox(m_handler,
                       richTextMessage(text(MessageBoxTrProvider::ExportStarted), {filePath}),
                       Qt::RichText);
}

void MessageBoxesAggregated::showExportEnded(const QString& filePath)
{
    showInformationBox(m_handler, richTextMessage(text(MessageBoxTrProvider::ExportEnded), {filePath}),
                       Qt::RichText);
}

bool MessageBoxesAggregated::askDiscardUnsavedResults()
{
    return askWarningBox(m_handler, text(MessageBoxTrProvider::UnsavedResults));
}

bool MessageBoxesAggregated::askDiscardUnsavedWorkspace()
{
    return askWarningBox(m_handler, text(MessageBoxTrProvider::UnsavedWorkspace));
}

bool MessageBoxesAggregated::askSearchWhileConnected()
{
    return askQuestionBox(m_handler, text(MessageBoxTrProvider::SearchWhileConnected));
}

bool MessageBoxesAggregated::askSwitchWhileConnected()
{
    return askQuestionBox(m_handler, text(MessageBoxTrProvider::SwitchWhileConnected));
}

void MessageBoxesAggregated::showNoBaudRate()
{
    showInformationBox(m_handler, text(MessageBoxTrProvider::NoBaudRate));
}

void MessageBoxesAggregated::showNoSearchMode()
{
    showInformationBox(m_handler, text(MessageBoxTrProvider::NoSearchMode));
}

} // namespace Common
