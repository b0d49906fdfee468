#pragma once

#include <QObject>
#include <QVariant>

namespace Ryn::Communication::Stand {
struct ExecError;
}

namespace Ryn {

namespace Stand {
class IMessageBoxes;
}

// Turns a failed stand operation into its message, or, when the stand does not
// know its position, into the question whether it shall go home.
class ErrorHandler : public QObject
{
    Q_OBJECT
public:
    explicit ErrorHandler(Stand::IMessageBoxes& messages, QObject* parent = nullptr);

    void handleError(const Communication::Stand::ExecError& error);

public slots:
    // A connection's opening stop went unanswered.
    void onStopNotConfirmed();
    // A stop was refused or unanswered; `error` holds an ExecError with its status.
    void onStopNotConfirmedWith(const QVariant& error);

public:
    // The same before the stand is let go: true, the user lets it go anyway.
    bool askLetGoUnstopped(const QVariant& error);

signals:
    void resetHomePosition();

private:
    static QString stopDetails(const QVariant& error);
    void showMessage(const Communication::Stand::ExecError& error, const QString& details);

    Stand::IMessageBoxes& m_messages;
};

} // namespace Ryn
