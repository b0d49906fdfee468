/*
 * Hands the column titles to the translating base class; their order sets their indexes.
 */
#include "common/data/runcontext/ContextSetupTrProvider.h"

namespace Common {

ContextSetupTrProvider::ContextSetupTrProvider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("Parameter"), QT_TR_NOOP("Value")}, parent)
{
}

} // namespace Common

#include "moc_ContextSetupTrProvider.cpp"
