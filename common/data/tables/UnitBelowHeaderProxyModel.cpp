/*
 * Passes headers through from the source model, rewriting only horizontal display texts that end
 * in a bracketed unit.
 */
#include "common/data/tables/UnitBelowHeaderProxyModel.h"

namespace Common {

UnitBelowHeaderProxyModel::UnitBelowHeaderProxyModel(QObject* parent)
    : QIdentityProxyModel(parent)
{
}

QVariant UnitBelowHeaderProxyModel::headerData(int section, Qt::Orientation orientation,
                                               int role) const
{
    const QVariant data = QIdentityProxyModel::headerData(section, orientation, role);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return data;
    QString text = data.toString();
    const int unitStart = text.lastIndexOf(QLatin1String(" ["));
    // Covers both no match (-1) and a text with nothing before the unit (0).
    if (unitStart <= 0 || !text.endsWith(QLatin1Char(']')))
        return data;
    // Overwrites the blank, so the length stays the same: in "Distance [mm]" index 8 becomes the
    // line break.
    text[unitStart] = QLatin1Char('\n');
    return text;
}

} // namespace Common

#include "moc_UnitBelowHeaderProxyModel.cpp"
