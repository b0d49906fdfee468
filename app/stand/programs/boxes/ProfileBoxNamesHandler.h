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

    // Leaves exactly one entry a name (none for no names) and writes their
    // texts; the chosen entry stays chosen where it still exists.
    void setNames(const QStringList& names);
    // Rewrites each "<prefix>: <name>" entry in the current language; the
    // name is everything after the first colon.
    void retranslateNames();
    QString profileDisplayName(int index, const QString& name) const;

private:
    IProfileBoxWrapper* m_box;
};

} // namespace Ryn
