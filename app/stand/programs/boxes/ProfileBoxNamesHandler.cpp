#include "app/stand/programs/boxes/ProfileBoxNamesHandler.h"

#include "app/stand/programs/boxes/IProfileBoxWrapper.h"

namespace Ryn {

ProfileBoxNamesHandler::ProfileBoxNamesHandler(IProfileBoxWrapper* box, QObject* parent)
    : QObject(parent)
    , m_box(box)
{
}

void ProfileBoxNamesHandler::setNames(const QStringList& names)
{
    // Exactly one entry a name: entries left from a longer program would
    // offer profiles this one does not have. Removing from the end keeps the
    // chosen entry where it still exists.
    const int n = names.size();
    while (m_box->count() > n)
        m_box->removeItem(m_box->count() - 1);
    while (m_box->count() < n)
        m_box->addItem(QString());
    for (int i = 0; i < n; ++i)
        m_box->setItemText(i, profileDisplayName(i, names.at(i)));
}

void ProfileBoxNamesHandler::retranslateNames()
{
    for (int i = 0; i < m_box->count(); ++i) {
        // A name may hold colons of its own: it is all after the first one.
        const QString text = m_box->itemText(i);
        const int colon = text.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            m_box->setItemText(i, profileDisplayName(i, text.mid(colon + 1).trimmed()));
    }
}

QString ProfileBoxNamesHandler::profileDisplayName(int index, const QString& name) const
{
    return tr("Profile ") + QString::number(index + 1) + QStringLiteral(": ") + name;
}

} // namespace Ryn

#include "moc_ProfileBoxNamesHandler.cpp"
