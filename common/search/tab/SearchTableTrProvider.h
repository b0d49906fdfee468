#pragma once

#include "common/shell/translation/TrProviderBase.h"

namespace Common {

// The found-device table's column headers and its unreachable mark.
class SearchTableTrProvider : public TrProviderBase
{
    Q_OBJECT
public:
    enum Key {
        State = 0,
        Interface = 1,
        Model = 2,
        SerialNumber = 3,
        ProductionDate = 4,
        Firmware = 5,
        NotReachable = 6,
    };

    explicit SearchTableTrProvider(QObject* parent = nullptr);
};

} // namespace Common
