/*
 * Hands the base class the English source texts of the settings section in one list, whose order
 * follows the Key enum.
 */
#include "common/data/csv/appmodel/AppModelCommonTrProvider.h"

namespace Common {

// Position equals Key value: "Vertical bar" is sixth counting from 0, as ColumnVerticalBar = 6.
// Equal texts stay separate entries. QT_TR_NOOP only marks a literal for translation.
AppModelCommonTrProvider::AppModelCommonTrProvider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("System default"), QT_TR_NOOP("Dot"), QT_TR_NOOP("Comma"),
                      QT_TR_NOOP("System default"), QT_TR_NOOP("Comma"), QT_TR_NOOP("Semicolon"),
                      QT_TR_NOOP("Vertical bar"), QT_TR_NOOP("Tab"),
                      QT_TR_NOOP("Decimal separator"), QT_TR_NOOP("CSV settings"),
                      QT_TR_NOOP("Column separator"), QT_TR_NOOP("Encoding settings"),
                      QT_TR_NOOP("Encoding"),
                      QT_TR_NOOP("Column separator and decimal separators are same, this may "
                                 "result in invalid file import or export!")},
                     parent)
{
}

} // namespace Common

#include "moc_AppModelCommonTrProvider.cpp"
