#pragma once

#include "common/shell/translation/TrProviderBase.h"

namespace Common::RunContext {

// Default report texts: 0 "Author", 1 "Title", 2 "Introduction", 3 "Summary",
// 4 "Header", 5 "Footer".
class CommonDefaultValuesTrTrovider : public TrProviderBase
{
    Q_OBJECT
public:
    explicit CommonDefaultValuesTrTrovider(QObject* parent = nullptr);
};

} // namespace Common::RunContext
