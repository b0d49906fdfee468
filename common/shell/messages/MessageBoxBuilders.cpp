/*
 * Turns a text and a format into a MessageBoxRequest whose icon is fixed by the function called,
 * then passes it to the handler's show() or ask(). Nothing is kept between calls.
 */
#include "common/shell/messages/MessageBoxBuilders.h"

#include "common/shell/messages/AbstractMessageBoxHandler.h"
#include "common/shell/messages/MessageBoxRequest.h"

namespace Common {

namespace {

MessageBoxRequest request(const QString& text, QMessageBox::Icon icon, Qt::TextFormat format)
{
    // Filled by position, in the field order of MessageBoxRequest: icon and format both end up as
    // integers, so a swap could go unnoticed.
    return MessageBoxRequest{text, icon, format};
}

} // namespace

void showInformationBox(AbstractMessageBoxHandler& handler, const QString& text, Qt::TextFormat format)
{
    handler.show(request(text, QMessageBox::Information, format));
}

void showWarningBox(AbstractMessageBoxHandler& handler, const QString& text, Qt::TextFormat format)
{
    handler.show(request(text, QMessageBox::Warning, format));
}

void showCriticalBox(AbstractMessageBoxHandler& handler, const QString& text, Qt::TextFormat format)
{
    handler.show(request(text, QMessageBox::Critical, format));
}

bool askWarningBox(AbstractMessageBoxHandler& handler, const QString& text, Qt::TextFormat format)
{
    return handler.ask(request(text, QMessageBox::Warning, format));
}

bool askQuestionBox(AbstractMessageBoxHandler& handler, const QString& text, Qt::TextFormat format)
{
    return handler.ask(request(text, QMessageBox::Question, format));
}

} // namespace Common
