#include "app/measurement/gauge/sd/FileDialogLogic.h"

#include "app/measurement/gauge/sd/IDataReceiver.h"
#include "app/measurement/gauge/sd/SdFileParser.h"
#include "common/data/files/FileTypes.h"
#include "common/data/files/WholeFile.h"

namespace Ryn::Fg::Sd {

FileDialogLogic::FileDialogLogic(const Common::IFileUtilFactory& files, IDataReceiver& receiver,
                                 const QByteArray& name, const QByteArrayList& lines)
    : m_files(files), m_receiver(receiver), m_name(name), m_lines(lines)
{
}

QByteArray FileDialogLogic::fileBytes(const QByteArrayList& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

QString FileDialogLogic::proposedFileName(const QByteArray& cardName)
{
    // The name as the card list shows it: the conversion ends at a zero byte.
    QString name = QString::fromUtf8(cardName);
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("<>:\"/\\|?*").contains(c))
            c = QLatin1Char('_');
    }
    name = name.trimmed();
    // Windows drops trailing dots and blanks; a name of dots is a folder.
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

void FileDialogLogic::onSaveClicked()
{
    // Binary mode: the line ends are already CR LF and must stay single.
    Common::writeWholeFile(m_files, QString::fromLatin1(kSaveKey), Common::FileTypes::Txt,
                           [this] { return fileBytes(m_lines); }, false,
                           proposedFileName(m_name));
}

IFileDialogLogic::Use FileDialogLogic::onUseClicked()
{
    const std::optional<SdFileData> data = parseSdFile(m_lines);
    if (!data)
        return Use::Unusable;
    // A file without samples is no run: taken, it would only empty the user's.
    if (data->samples.isEmpty())
        return Use::NoSamples;
    m_receiver.receive(*data);
    return Use::Taken;
}

} // namespace Ryn::Fg::Sd
