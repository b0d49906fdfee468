#pragma once

#include <Qt>

class QString;

namespace Common {

class AbstractMessageBoxHandler;

// Build a request with the matching icon and hand it to the handler.
void showInformationBox(AbstractMessageBoxHandler& handler, const QString& text,
                        Qt::TextFormat format = Qt::AutoText);
void showWarningBox(AbstractMessageBoxHandler& handler, const QString& text,
                    Qt::TextFormat format = Qt::AutoText);
void showCriticalBox(AbstractMessageBoxHandler& handler, const QString& text,
                     Qt::TextFormat format = Qt::AutoText);
// True for Yes.
bool askWarningBox(AbstractMessageBoxHandler& handler, const QString& text,
                   Qt::TextFormat format = Qt::AutoText);
bool askQuestionBox(AbstractMessageBoxHandler& handler, const QString& text,
                    Qt::TextFormat format = Qt::AutoText);

} // namespace Common
