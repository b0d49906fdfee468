#pragma once

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QString>
#include <QTest>

#include <sys/stat.h>

#include <memory>

namespace TestSupport {

// A path a file dialog may hand over that no file can be read from, made at
// `path`: "fifo" (no writer), "socket", "folder", "unreadable" (a file
// holding `content` without read permission) or "missing"; a kind starting
// with "/" is a path of its own ("/dev/zero") and makes nothing.
class UnusableFile
{
public:
    enum Made { Ready, Failed, ReadableAnyway };

    Made make(const QString& kind, const QString& path, const QByteArray& content = "{}")
    {
        if (kind == QLatin1String("fifo"))
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? Ready : Failed;
        if (kind == QLatin1String("socket")) {
            m_socket = std::make_unique<QLocalServer>();
            return m_socket->listen(path) ? Ready : Failed;
        }
        if (kind == QLatin1String("folder"))
            return QDir().mkdir(path) ? Ready : Failed;
        if (kind == QLatin1String("unreadable")) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
                return Failed;
            file.close();
            if (!file.setPermissions(QFileDevice::WriteOwner))
                return Failed;
            // Run as root, a file is read whatever its permissions.
            return QFile(path).open(QIODevice::ReadOnly) ? ReadableAnyway : Ready;
        }
        return Ready;
    }

    // The columns "kind" and "reason" with a row for each kind that needs
    // no content, the system's cause as the program words it.
    static void addRows()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO without a writer") << "fifo" << "Not a regular file";
        QTest::newRow("socket") << "socket" << "Not a regular file";
        QTest::newRow("device without an end") << "/dev/zero" << "Not a regular file";
        QTest::newRow("folder") << "folder" << "Is a directory";
        QTest::newRow("missing") << "missing" << "No such file or directory";
        QTest::newRow("no permission") << "unreadable" << "Permission denied";
    }

private:
    std::unique_ptr<QLocalServer> m_socket;
};

} // namespace TestSupport
