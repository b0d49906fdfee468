#include "common/data/csv/CSVRWErrorHandler.h"

#include "common/data/csv/LoadError.h"
#include "common/data/csv/Saver.h"
#include "common/data/values/QuotedText.h"
#include "common/shell/messages/MessageBoxBuilders.h"
#include "common/shell/messages/RichText.h"

#include <QDir>

namespace Common::CSV {

namespace {

const char* const kInternalError = QT_TRANSLATE_NOOP("Common::CSV::CSVRWErrorHandler",
                                                     "Internal error occured!");

} // namespace

CSVRWErrorHandler::CSVRWErrorHandler(AbstractMessageBoxHandler& handler, QObject* parent)
    : QObject(parent)
    , m_handler(handler)
{
}

void CSVRWErrorHandler::onSaveError(int code, const QString& filePath, const QString& reason)
{
    QString text;
    switch (code) {
    case Saver::NoLineIterator:
        text = tr(kInternalError);
        break;
    case Saver::CannotOpen:
        showCannotOpen(filePath, reason);
        return;
    case Saver::WriteFailed:
        // As every other save says it: which file, and why (a full disk).
        showWarningBox(m_handler,
                       richTextMessage(tr("The file could not be saved:\n%1\n\n%2"),
                                       {QDir::toNativeSeparators(filePath), reason}),
                       Qt::RichText);
        return;
    case Saver::SeparatorConflict:
        text = tr("With current CSV separator settings, exported data will be invalid!\n"
                  "Column data contains column separator.\n"
                  "In order to export data, change CSV settings: column separator or decimal "
                  "separator.");
        break;
    default:
        return;
    }
    showWarningBox(m_handler, text);
}

void CSVRWErrorHandler::onLoadError(const LoadError& error)
{
    switch (error.code) {
    case LoadError::Internal:
        showWarningBox(m_handler, tr(kInternalError));
        return;
    case LoadError::CannotOpen:
        showCannotOpen(error.filePath, error.reason);
        return;
    case LoadError::LineRefused: {
        // The line comes from the file and is shown as plain text, a long
        // one by its start and length; the handler's text is rich text with
        // its own breaks and the file's parts already escaped and shortened.
        // One pass, so a "%1" in either stays as it is.
        const QString text =
            tr("There was na error while parsing data file (line %1):<br><tt>%2</tt><br>%3")
                .arg(QString::number(error.lineNumber), htmlEscaped(shortQuote(error.line)),
                     error.errorText);
        showWarningBox(m_handler, withFileAndCause(text, error.filePath), Qt::RichText);
        return;
    }
    case LoadError::NoDataRows:
        showWarningBox(m_handler,
                       richTextMessage(tr("Could not load file!\n%1\n\nThe file holds no data rows."),
                                       {QDir::toNativeSeparators(error.filePath)}),
                       Qt::RichText);
        return;
    default:
        return;
    }
}

void CSVRWErrorHandler::showCannotOpen(const QString& filePath, const QString& reason)
{
    // Which file, and why (no such file, no permission), as a failed write says it.
    showWarningBox(m_handler,
                   richTextMessage(tr("Could not open file!\n%1\n\n%2"),
                                   {QDir::toNativeSeparators(filePath), reason}),
                   Qt::RichText);
}

} // namespace Common::CSV

#include "moc_CSVRWErrorHandler.cpp"
