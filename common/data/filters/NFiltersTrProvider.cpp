/*
 * Hands the base class a fixed list of source texts. QT_TR_NOOP only marks them for extraction, so
 * they are still untranslated at this point. Since the texts are keyed by FilterTextId, adding,
 * removing or moving an entry has to go together with a change to those ids.
 */
#include "common/data/filters/NFiltersTrProvider.h"

namespace Common {
namespace Filters {

NFiltersTrProvider::NFiltersTrProvider(QObject *parent)
    : TrProviderBase({QT_TR_NOOP("IN/OUT"),
                      QT_TR_NOOP("IN"),
                      QT_TR_NOOP("OUT"),
                      QT_TR_NOOP("Starts with"),
                      QT_TR_NOOP("Ends with"),
                      QT_TR_NOOP("Contains"),
                      QT_TR_NOOP("Between"),
                      QT_TR_NOOP("Later than"),
                      QT_TR_NOOP("Earlier than"),
                      QT_TR_NOOP("Equal"),
                      QT_TR_NOOP("Not equal"),
                      QT_TR_NOOP("Greater than"),
                      QT_TR_NOOP("Lower than"),
                      QT_TR_NOOP("Yes"),
                      QT_TR_NOOP("No")},
                     parent)
{
}

} // namespace Filters
} // namespace Common

#include "moc_NFiltersTrProvider.cpp"
