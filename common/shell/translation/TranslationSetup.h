#pragma once

#include "common/shell/translation/IAppRetranlator.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

class QTranslator;

namespace Common {

class IRetranslatable;

// Loads the compiled-in translation files, chooses the start language and
// switches the language at run time.
class TranslationSetup : public IAppRetranlator
{
public:
    // Creates a translator loaded from a file, or null when it does not load.
    using TranslatorLoader = std::function<QTranslator*(const QString& file)>;

    // Where the start-language rules look and how files load; the defaults
    // are the program's own.
    struct Environment
    {
        // Folder holding "InstallLang.txt"; empty: the program's folder.
        QString installLangFolder;
        // Language used when neither the setting nor the file names one;
        // AnyLanguage: the default QLocale's language.
        QLocale::Language systemLanguage = QLocale::AnyLanguage;
        // Empty: a QTranslator loaded from the compiled-in resource.
        TranslatorLoader loadTranslator;
    };

    explicit TranslationSetup(IRetranslatable& retranslator);
    TranslationSetup(IRetranslatable& retranslator, Environment environment);
    ~TranslationSetup() override;

    TranslationSetup(const TranslationSetup&) = delete;
    TranslationSetup& operator=(const TranslationSetup&) = delete;

    // Loads the translators and applies the start language; called once.
    void setup();

    // Refuses (false, nothing changed) a language without translators. When
    // installing a translator fails, the previous language's translators are
    // put back and false is returned.
    bool setLanguage(QLocale::Language language) override;
    QLocale::Language language() const override;

    // The languages that can be chosen (those with at least one loaded file).
    QList<QLocale::Language> availableLanguages() const;

    static QStringList translationFiles(QLocale::Language language);

private:
    void loadTranslators();
    // The language the setting or "InstallLang.txt" names, if any.
    std::optional<QLocale::Language> chosenLanguage() const;
    QLocale::Language systemLanguage() const;
    // Swaps the installed translators; no setting, no retranslation.
    bool switchLanguage(QLocale::Language language);
    QTranslator* loadTranslator(const QString& file) const;
    bool install(const QVector<QTranslator*>& translators);
    static void uninstall(const QVector<QTranslator*>& translators);

    IRetranslatable& m_retranslator;
    QMap<QLocale::Language, QVector<QTranslator*>> m_translators;
    QLocale::Language m_language = QLocale::AnyLanguage;
    Environment m_environment;
};

} // namespace Common
