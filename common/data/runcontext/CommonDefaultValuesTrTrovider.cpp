/*
 * Hands the default report texts to the translating base class; QT_TR_NOOP only marks them for
 * extraction.
 */
#include "common/data/runcontext/CommonDefaultValuesTrTrovider.h"

namespace Common::RunContext {

// Inserting a text before the end would shift the later indexes.
CommonDefaultValuesTrTrovider::CommonDefaultValuesTrTrovider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("Author"), QT_TR_NOOP("Title"), QT_TR_NOOP("Introduction"),
                      QT_TR_NOOP("Summary"), QT_TR_NOOP("Header"), QT_TR_NOOP("Footer")},
                     parent)
{
}

} // namespace Common::RunContext

#include "moc_CommonDefaultValuesTrTrovider.cpp"
