/*
 * Turns stored log records into what the table shows and limits how many are held. Only the
 * display and background roles are handled here; other roles, and indexes outside the table, pass
 * through to the base model.
 */
#include "common/shell/terminal/CustomTableLogModel.h"

#include "common/communication/coders/IDecoder.h"

#include <QBrush>
#include <QColor>
#include <QTime>

namespace Common {

namespace {

// Incoming rows get the darker of the two greys, 192 against 208.
const QColor kIncomingBackground(192, 192, 192);
const QColor kOtherBackground(208, 208, 208);

} // namespace

CustomTableLogModel::CustomTableLogModel(Communication::Encoding::IDecoder& decoder, int limit,
                                         QObject* parent)
    : CustomTableFilterModel(kColumnCount, parent), m_decoder(decoder), m_limit(limit)
{
}

QVariant CustomTableLogModel::data(const QModelIndex& index, int role) const
{
    const bool inside = index.isValid() && index.row() < rowCount() && index.column() < columnCount();
    if (inside && role == Qt::BackgroundRole) {
        // The row's colour follows its first column, whichever cell is asked for.
        const QVariant direction = CustomTableFilterModel::data(this->index(index.row(), 0));
        return QBrush(direction.toString() == QLatin1String("IN") ? kIncomingBackground
                                                                  : kOtherBackground);
    }
    const QVariant value = CustomTableFilterModel::data(index, role);
    if (!inside || role != Qt::DisplayRole)
        return value;
    if (value.userType() == QMetaType::QTime)
        return value.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    if (value.userType() == QMetaType::QByteArray) {
        // Works on a copy, so the stored bytes keep their CR and LF; the pair turns into eight
        // visible characters.
        QByteArray bytes = value.toByteArray();
        bytes.replace('\r', "<CR>");
        bytes.replace('\n', "<LF>");
        return m_decoder.decode(bytes);
    }
    return value;
}

void CustomTableLogModel::addRecord(CustomTableRecord* record)
{
    // Dropping one before adding one keeps a full log of 3000 at 3000.
    if (recordCount() >= m_limit)
        removeFirstRecord();
    CustomTableFilterModel::addRecord(record);
}

} // namespace Common

#include "moc_CustomTableLogModel.cpp"
