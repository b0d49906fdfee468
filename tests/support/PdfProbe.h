#pragma once

#include "tests/support/TimeFactor.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>

// What poppler's tools read from a PDF file: its text, pages and pictures.
namespace PdfProbe {

inline QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(TestSupport::scaledMs(60000)) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of one page (from 1), or of every page with page 0.
inline QString text(const QString& path, int page = 0)
{
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << path << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), arguments);
}

// 0 when the file is not a PDF poppler can read.
inline int pages(const QString& path)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const auto match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The number of pictures in the file.
inline int images(const QString& path)
{
    const QString list = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    // Two header lines, then one line a picture.
    return std::max(0, int(list.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2);
}

// A picture as the file places it: its pixels, and how many of them go to an
// inch of the page, so its size on paper is pixels / ppi.
struct Picture
{
    int page = 0;
    int width = 0;
    int height = 0;
    double xPpi = 0;
    double yPpi = 0;
    double widthMm() const { return xPpi > 0 ? width / xPpi * 25.4 : 0; }
    double heightMm() const { return yPpi > 0 ? height / yPpi * 25.4 : 0; }
};

// The pictures of the file, in order.
inline QVector<Picture> pictures(const QString& path)
{
    QVector<Picture> found;
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).simplified().split(QLatin1Char(' '));
        if (fields.size() < 14 || fields.at(2) != QLatin1String("image"))
            continue;
        found.append({fields.at(0).toInt(), fields.at(3).toInt(), fields.at(4).toInt(), fields.at(12).toDouble(),
                      fields.at(13).toDouble()});
    }
    return found;
}

// The first picture of a page, as the file holds it.
inline QImage picture(const QString& path, int page)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("picture"));
    run(QStringLiteral("pdfimages"), {QStringLiteral("-png"), QStringLiteral("-f"), QString::number(page),
                                      QStringLiteral("-l"), QString::number(page), path, prefix});
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("picture-*.png")}, QDir::Files, QDir::Name);
    return files.isEmpty() ? QImage() : QImage(dir.filePath(files.first()));
}

} // namespace PdfProbe
