#pragma once

#include <QCoreApplication>
#include <QTranslator>

// The program's compiled-in catalogues of one language ("en" or "pl"), the
// application's and the shared library's, installed for the life of the object.
class InstalledLanguage
{
public:
    explicit InstalledLanguage(const QString& language)
    {
        const bool polish = language == QLatin1String("pl");
        m_loaded = m_app.load(polish ? QStringLiteral(":/i18n/polish.qm")
                                     : QStringLiteral(":/i18n/english.qm"))
                   && m_common.load(polish ? QStringLiteral(":/i18n/commonlib_polish.qm")
                                           : QStringLiteral(":/i18n/commonlib_english.qm"));
        QCoreApplication::installTranslator(&m_app);
        QCoreApplication::installTranslator(&m_common);
    }
    ~InstalledLanguage()
    {
        QCoreApplication::removeTranslator(&m_common);
        QCoreApplication::removeTranslator(&m_app);
    }
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    bool loaded() const { return m_loaded; }

private:
    QTranslator m_app;
    QTranslator m_common;
    bool m_loaded = false;
};
