#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>

// A translator that "translates" every text of the program into a marked
// copy ("[pl] text"), so a test sees which texts follow a language switch
// without depending on the catalogues.
class MarkingTranslator : public QTranslator
{
public:
    static QString marked(const QString& source) { return QStringLiteral("[pl] ") + source; }

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        return marked(QString::fromUtf8(sourceText));
    }
};

// Installs the marking translator for the life of the object.
class MarkedLanguage
{
public:
    // The language-change events are delivered at once.
    MarkedLanguage()
    {
        QCoreApplication::installTranslator(&m_translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~MarkedLanguage()
    {
        QCoreApplication::removeTranslator(&m_translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    MarkedLanguage(const MarkedLanguage&) = delete;
    MarkedLanguage& operator=(const MarkedLanguage&) = delete;

private:
    MarkingTranslator m_translator;
};
