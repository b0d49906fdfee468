/*
 * Looks up the text for a reason code in a fixed table and translates it when asked, so the result
 * follows the translators installed at that moment.
 */
#include "common/modules/UnreachableTrProvider.h"

#include <QCoreApplication>

namespace Common::Communication {

namespace {

// The reason code is the index, so the order must follow the UnreachableReason values: code 2
// picks the third text. QT_TRANSLATE_NOOP just marks a literal for extraction; its context must
// equal the one given to translate(), or the translation is not found.
const char* const kReasonTexts[] = {
    QT_TRANSLATE_NOOP("Common::Communication::UnreachableTrProvider",
                      "Device not reachable (address not obtained from DHCP server)"),
    QT_TRANSLATE_NOOP("Common::Communication::UnreachableTrProvider",
                      "Device not reachable (address obtained from DHCP not in local subnet)"),
    QT_TRANSLATE_NOOP("Common::Communication::UnreachableTrProvider",
                      "Device not reachable (address set in device not in local subnet)"),
    QT_TRANSLATE_NOOP("Common::Communication::UnreachableTrProvider",
                      "Device not reachable (DHCP device can not reach comp (wrong subnet))"),
    QT_TRANSLATE_NOOP("Common::Communication::UnreachableTrProvider",
                      "Device not reachable (device can not reach comp (wrong subnet))"),
    QT_TRANSLATE_NOOP("Common::Communication::UnreachableTrProvider",
                      "Device not reachable (device can not reach comp (wrong remote ip setting))"),
    QT_TRANSLATE_NOOP("Common::Communication::UnreachableTrProvider",
                      "Device not reachable (wrong transport protocol setting)"),
};
const char* const kUnknownReason =
    QT_TRANSLATE_NOOP("Common::Communication::UnreachableTrProvider", "Unknown reason");

} // namespace

QString UnreachableTrProvider::reasonText(int reason)
{
    constexpr int count = int(sizeof(kReasonTexts) / sizeof(kReasonTexts[0]));
    // Codes such as -1 or 7 get the fallback text instead of reading past the table, whose size is
    // taken from the array itself.
    const char* text = reason >= 0 && reason < count ? kReasonTexts[reason] : kUnknownReason;
    return QCoreApplication::translate("Common::Communication::UnreachableTrProvider", text);
}

} // namespace Common::Communication

#include "moc_UnreachableTrProvider.cpp"
