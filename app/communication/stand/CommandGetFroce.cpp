/*
 * Asks for the present force and turns the answer into a number, or into an invalid value for "?".
 */
#include "app/communication/stand/CommandGetFroce.h"

#include "app/communication/stand/LineText.h"

namespace Ryn::Communication {

QByteArray CommandGetFroce::request() const
{
    return QByteArrayLiteral("GetForce()\r\n");
}

bool CommandGetFroce::handleLine(const QByteArray& line)
{
    bool taken = false;
    if (settleCommonReply(line, &taken))
        return taken;
    QString text = Stand::latin1Text(line);
    if (text.contains(QLatin1Char('?'))) {
        m_value = QVariant();
        setFinished();
        return true;
    }
    // Blanks go first so that sign and digits join: "- 12.5 lbf" becomes "-12.5lbf", then "-12.5".
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1String("N"), Qt::CaseInsensitive);
    text.remove(QLatin1String("lbf"), Qt::CaseInsensitive);
    bool ok = false;
    const double force = text.toDouble(&ok);
    if (!ok) {
        m_value = QVariant();
        // Not a force: the command stays unfinished and waits for a later line.
        return false;
    }
    m_value = force;
    setFinished();
    return true;
}

} // namespace Ryn::Communication

#include "moc_CommandGetFroce.cpp"
