/*
 * Turns a Qt Linguist catalogue into a flat list of messages in one forward pass over the XML. The
 * main loop reacts to start tags and fills one message at a time, which joins the list at its end
 * tag. Text is collected by a helper that moves the same reader on to the end tag of the element,
 * so the loop goes on behind it.
 */
#include "tests/support/TsCatalogue.h"

#include <QFile>
#include <QXmlStreamReader>

namespace TestSupport {

namespace {

// The text of the current element, its <byte> children decoded.
QString tsElementText(QXmlStreamReader& xml)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            QString value = xml.attributes().value(QLatin1String("value")).toString();
            // Qt's base detection wants "0x": "xd" becomes "0xd" and gives character 13, while a
            // plain "13" is read as decimal.
            if (value.startsWith(QLatin1Char('x')))
                value = QLatin1String("0") + value;
            text += QChar(value.toUShort(nullptr, 0));
        } else if (xml.isEndElement() && xml.name() != QLatin1String("byte")) {
            // The end tag of a <byte> is passed over, since more text may follow it; the first
            // other end tag closes the element being read.
            break;
        }
    }
    return text;
}

} // namespace

QList<TsMessage> readTsCatalogue(const QString& path, QString* error)
{
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // Appending at the end tag keeps a message that had no translation element; its list of
        // translations is then empty.
        if (xml.isEndElement() && xml.name() == QLatin1String("message") && inMessage) {
            messages.append(message);
            inMessage = false;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = tsElementText(xml);
        } else if (name == QLatin1String("message")) {
            // A fresh object keeps comment, wording and plural forms of the message before from
            // leaking into this one.
            message = TsMessage();
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            inMessage = true;
        } else if (name == QLatin1String("source")) {
            message.source = tsElementText(xml);
        } else if (name == QLatin1String("comment")) {
            message.comment = tsElementText(xml);
        } else if (name == QLatin1String("extra-english")) {
            message.english = tsElementText(xml);
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.finished = message.type.isEmpty();
            if (message.numerus) {
                // Each plural form is a child element. The helper consumes its end tag, so this
                // loop stops at the end tag of the translation itself.
                while (xml.readNextStartElement())
                    message.translations.append(tsElementText(xml));
            } else {
                message.translations.append(tsElementText(xml));
            }
        }
    }
    // Messages completed before the error are still returned, so callers must look at *error,
    // which is left untouched on success.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

} // namespace TestSupport
