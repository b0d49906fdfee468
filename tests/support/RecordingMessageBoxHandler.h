#pragma once

#include "common/shell/messages/AbstractMessageBoxHandler.h"
#include "common/shell/messages/MessageBoxRequest.h"

#include <QList>
#include <QTextDocument>

// Records every box instead of showing it; questions get `answer`.
class RecordingMessageBoxHandler : public Common::AbstractMessageBoxHandler
{
public:
    bool show(const Common::MessageBoxRequest& request) override
    {
        requests.append(request);
        questions.append(false);
        return true;
    }
    bool ask(const Common::MessageBoxRequest& request) override
    {
        requests.append(request);
        questions.append(true);
        return answer;
    }

    // What the user reads of a box: rich text rendered, line breaks as "\n".
    static QString shownText(const Common::MessageBoxRequest& request)
    {
        if (request.textFormat != Qt::RichText)
            return request.text;
        QTextDocument document;
        document.setHtml(request.text);
        return document.toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n'));
    }

    QList<Common::MessageBoxRequest> requests;
    QList<bool> questions;
    bool answer = true;
};
