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
    const int n = names.size();
    while (m_box->count() < n)
        m_box->addItem(QString());
    for (int i = 0; i < n; ++i)
        m_box->setItemText(i, profileDisplayName(i, names.at(i)));
}

void ProfileBoxNamesHandler::retranslateNames()
{
    for (int i = 0; i < m_box->count(); ++i) {
        const QStringList parts = m_box->itemText(i).split(QLatin1Char(':'));
        if (parts.size() >= 2)
            m_box->setItemText(i, profileDisplayName(i, parts.at(1).trimmed()));
    }
}

QString ProfileBoxNamesHandler::profileDisplayName(int index, const QString& name) const
{
    return tr("Profile ") + QString::number(index + 1) + QStringLiteral(": ") + name;
}

} // namespace Ryn
