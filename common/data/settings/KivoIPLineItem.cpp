/*
 * Edits an IPv4 address as text, with a validator on the line edit. In mask mode the text read
 * back from the editor is rebuilt from its leading one bits; texts given to the constructor or
 * setAddress are stored as they come.
 */
#include "common/data/settings/KivoIPLineItem.h"

#include <QHostAddress>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace Common::KivoModel {

namespace {

// Each part matches 250-255, 200-249 or 0-199, so 256 is refused; three more parts must follow the
// first, each after a dot.
const QString kAddressPattern = QStringLiteral(
    "(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)(\\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)){3}");

int leadingOnes(quint32 value)
{
    int count = 0;
    for (quint32 bit = 0x80000000u; bit != 0 && (value & bit) != 0; bit >>= 1)
        ++count;
    return count;
}

} // namespace

KivoIPLineItem::KivoIPLineItem(int id, const QString& text, bool isMask)
    : KivoAbstractItem(id)
    , m_isMask(isMask)
{
    setValue(text);
    setEditable(true);
}

void KivoIPLineItem::setAddress(quint32 address)
{
    setValue(QHostAddress(address).toString());
}

QWidget* KivoIPLineItem::createEditor(QWidget* parent, const QModelIndex&, NKivoPropertiesDelegate*)
{
    auto* editor = new QLineEdit(parent);
    // The line edit does not own its validator, so the item is made its parent.
    editor->setValidator(new QRegularExpressionValidator(QRegularExpression(kAddressPattern), this));
    return editor;
}

bool KivoIPLineItem::setEditorData(QWidget* editor)
{
    auto* lineEdit = qobject_cast<QLineEdit*>(editor);
    if (lineEdit == nullptr)
        return false;
    lineEdit->setText(value().toString());
    return true;
}

void KivoIPLineItem::setModelData(QWidget* editor)
{
    auto* lineEdit = qobject_cast<QLineEdit*>(editor);
    if (lineEdit == nullptr)
        return;
    setValue(m_isMask ? normalisedMask(lineEdit->text()) : lineEdit->text());
}

QString KivoIPLineItem::normalisedMask(const QString& text)
{
    bool isIpv4 = false;
    const quint32 address = QHostAddress(text).toIPv4Address(&isIpv4);
    if (!isIpv4)
        return QStringLiteral("0.0.0.0");
    const int ones = leadingOnes(address);
    const quint32 mask = ones == 0 ? 0u : ~quint32(0) << (32 - ones);
    return QHostAddress(mask).toString();
}

} // namespace Common::KivoModel
