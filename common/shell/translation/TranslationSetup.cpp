#include "common/shell/translation/TranslationSetup.h"

#include "common/data/settings/store/SettingsWriteCheck.h"
#include "common/shell/translation/IRetranslatable.h"
#include "common/shell/translation/UiLocale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTranslator>

#include <optional>

namespace Common {

namespace {

const char kLanguageSetting[] = "Translation";
const char kInstallLangFile[] = "InstallLang.txt";
const char kEnglishWord[] = "english";
const char kPolishWord[] = "polish";

QString settingWord(QLocale::Language language)
{
    switch (language) {
    case QLocale::English:
        return QString::fromLatin1(kEnglishWord);
    case QLocale::Polish:
        return QString::fromLatin1(kPolishWord);
    default:
        return QString();
    }
}

// Case-sensitive on purpose: only the words the program itself writes count.
std::optional<QLocale::Language> languageOfWord(const QString& word)
{
    if (word == QLatin1String(kPolishWord))
        return QLocale::Polish;
    if (word == QLatin1String(kEnglishWord))
        return QLocale::English;
    return std::nullopt;
}

std::optional<QLocale::Language> languageOfInstallFile(const QString& folder)
{
    QFile file(QDir(folder).filePath(QString::fromLatin1(kInstallLangFile)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = file.readLine();
    file.close();
    // Text up to the first zero byte.
    QString word = QString::fromUtf8(line.constData(), int(qstrlen(line.constData())));
    word.remove(QLatin1Char('\r'));
    word.remove(QLatin1Char('\n'));
    return languageOfWord(word.trimmed());
}

} // namespace

TranslationSetup::TranslationSetup(IRetranslatable& retranslator)
    : TranslationSetup(retranslator, Environment())
{
}

TranslationSetup::TranslationSetup(IRetranslatable& retranslator, Environment environment)
    : m_retranslator(retranslator)
    , m_environment(std::move(environment))
{
}

TranslationSetup::~TranslationSetup()
{
    // A QTranslator removes itself from the application when deleted.
    for (const QVector<QTranslator*>& translators : qAsConst(m_translators))
        qDeleteAll(translators);
}

QStringList TranslationSetup::translationFiles(QLocale::Language language)
{
    switch (language) {
    case QLocale::English:
        return {QStringLiteral(":/i18n/english.qm"), QStringLiteral(":/i18n/commonlib_english.qm")};
    case QLocale::Polish:
        // Qt's own texts (file dialogs, context menus, About Qt) first: the
        // program's catalogues, installed after it, are asked before it.
        return {QStringLiteral(":/i18n/qtbase_pl.qm"), QStringLiteral(":/i18n/polish.qm"),
                QStringLiteral(":/i18n/commonlib_polish.qm")};
    default:
        return {};
    }
}

void TranslationSetup::setup()
{
    loadTranslators();
    // The results are ignored: a language that does not switch leaves the
    // texts as they are.
    if (const auto chosen = chosenLanguage()) {
        setLanguage(*chosen);
        return;
    }
    const QLocale::Language system = systemLanguage();
    if (m_translators.contains(system)) {
        setLanguage(system);
        return;
    }
    // A system language the program does not speak (German, the C locale)
    // starts in English, whose catalogue words the page keys. The setting
    // stays unwritten, so a later system language or install file still counts.
    if (switchLanguage(QLocale::English))
        m_retranslator.retranslate();
}

QTranslator* TranslationSetup::loadTranslator(const QString& file) const
{
    if (m_environment.loadTranslator)
        return m_environment.loadTranslator(file);
    auto* translator = new QTranslator;
    if (translator->load(file, QString(), QString(), QString()))
        return translator;
    delete translator;
    return nullptr;
}

void TranslationSetup::loadTranslators()
{
    for (QLocale::Language language : {QLocale::Polish, QLocale::English}) {
        QVector<QTranslator*> kept;
        for (const QString& file : translationFiles(language)) {
            if (QTranslator* translator = loadTranslator(file))
                kept.append(translator);
        }
        // A language none of whose files loaded can never be chosen.
        if (!kept.isEmpty())
            m_translators.insert(language, kept);
    }
}

std::optional<QLocale::Language> TranslationSetup::chosenLanguage() const
{
    QSettings settings;
    if (settings.contains(QString::fromLatin1(kLanguageSetting))) {
        if (auto language = languageOfWord(settings.value(QString::fromLatin1(kLanguageSetting)).toString()))
            return *language;
    }
    const QString folder = m_environment.installLangFolder.isEmpty()
                               ? QCoreApplication::applicationDirPath()
                               : m_environment.installLangFolder;
    return languageOfInstallFile(folder);
}

QLocale::Language TranslationSetup::systemLanguage() const
{
    return m_environment.systemLanguage != QLocale::AnyLanguage ? m_environment.systemLanguage
                                                                 : QLocale::system().language();
}

bool TranslationSetup::install(const QVector<QTranslator*>& translators)
{
    for (QTranslator* translator : translators) {
        if (!QCoreApplication::installTranslator(translator))
            return false;
    }
    return true;
}

void TranslationSetup::uninstall(const QVector<QTranslator*>& translators)
{
    for (QTranslator* translator : translators)
        QCoreApplication::removeTranslator(translator);
}

bool TranslationSetup::setLanguage(QLocale::Language language)
{
    if (!switchLanguage(language))
        return false;
    QSettings settings;
    settings.setValue(QString::fromLatin1(kLanguageSetting), settingWord(language));
    SettingsWriteCheck::written(settings);
    m_retranslator.retranslate();
    return true;
}

bool TranslationSetup::switchLanguage(QLocale::Language language)
{
    const auto found = m_translators.constFind(language);
    if (found == m_translators.constEnd())
        return false;

    const QVector<QTranslator*> previous = m_translators.value(m_language);
    if (m_language != QLocale::AnyLanguage)
        uninstall(previous);

    if (!install(*found)) {
        // Never leave a half-switched program: the previous language's
        // translators go back and the setting keeps its word. A translator
        // that failed may still sit in the list, so remove all of them.
        uninstall(*found);
        if (m_language != QLocale::AnyLanguage)
            install(previous);
        return false;
    }

    m_language = language;
    applyUiLocale();
    return true;
}

QLocale::Language TranslationSetup::language() const
{
    return m_language;
}

QList<QLocale::Language> TranslationSetup::availableLanguages() const
{
    return m_translators.keys();
}

} // namespace Common
