#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

// Answers the next file dialog that opens, as a user would: picks a path or
// cancels, and records how the dialog was set up. Stops watching when it goes
// out of scope, so a dialog that should not open is seen as not opened.
class FileDialogAnswerer
{
public:
    struct Seen
    {
        bool opened = false;
        QString directory;
        QStringList nameFilters;
        QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
        QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
        // What the dialog offered before the answer (a proposed file name).
        QStringList selectedFiles;
    };

    // An empty path cancels the dialog.
    explicit FileDialogAnswerer(const QString& path = QString())
        : m_path(path)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    const Seen& seen() const { return m_seen; }
    int count() const { return m_count; }

    // The next dialog gets another answer.
    void setPath(const QString& path) { m_path = path; }

private:
    void answer()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            m_seen.opened = true;
            m_seen.directory = dialog->directory().absolutePath();
            m_seen.nameFilters = dialog->nameFilters();
            m_seen.fileMode = dialog->fileMode();
            m_seen.acceptMode = dialog->acceptMode();
            m_seen.selectedFiles = dialog->selectedFiles();
            ++m_count;
            if (m_path.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(m_path);
                // selectFile() leaves the name box alone once it has the focus,
                // which it takes when the dialog becomes active: on a busy
                // machine that comes first, so type the path there as a user
                // would (whole, as its folder may not exist).
                if (auto* nameBox = dialog->findChild<QLineEdit*>("fileNameEdit"))
                    nameBox->setText(m_path);
                // done() skips the overwrite question a real user would answer.
                static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
            }
            return;
        }
    }

    QString m_path;
    QTimer m_timer;
    Seen m_seen;
    int m_count = 0;
};
