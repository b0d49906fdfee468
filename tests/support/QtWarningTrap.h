#pragma once

#include <QStringList>
#include <QtGlobal>

namespace TestSupport {

// Collects every Qt warning while installed: objects deleted or timers
// touched from the wrong thread show only that way. The headless platform's
// note on window size hints is not ours and is left out.
class QtWarningTrap
{
public:
    QtWarningTrap() { s_previous = qInstallMessageHandler(&QtWarningTrap::handle); }
    ~QtWarningTrap() { qInstallMessageHandler(s_previous); }
    QtWarningTrap(const QtWarningTrap&) = delete;
    QtWarningTrap& operator=(const QtWarningTrap&) = delete;

    static QStringList& warnings()
    {
        static QStringList collected;
        return collected;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        const bool platformNote =
            text == QLatin1String("This plugin does not support propagateSizeHints()");
        if (type != QtDebugMsg && type != QtInfoMsg && !platformNote)
            warnings() << text;
        s_previous(type, context, text);
    }

    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace TestSupport
