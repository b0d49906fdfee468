#pragma once

#include <QObject>
#include <QStringList>

namespace Ryn {

class IProfileBoxWrapper;

// Names the entries of a profile box "Profile <n>: <name>" and renames them
// after a language change. Made on the stack for each use.
class ProfileBoxNamesHandler : public QObject
{
    Q_OBJECT
public:
    explicit ProfileBoxNamesHandler(IProfileBoxWrapper* box, QObject* parent = nullptr);

    // Adds the entries the box lacks, then writes the text of the first
    // names.size() entries; no names change nothing.
    void setNames(const QStringList& names);
    // Rewrites each "<prefix>: <name>" entry in the current language.
    void retranslateNames();
    QString profileDisplayName(int index, const QString& name) const;

private:
    IProfileBoxWrapper* m_box;
};

} // namespace Ryn
