/*
 * Numbers the status texts of the SD-card dialog: each Key value is the position of its text in
 * the constructor's list, so the two must change together.
 */
#pragma once

#include "common/shell/translation/TrProviderBase.h"

namespace Ryn::Fg::Sd {

// The status texts of the SD-card dialog.
class SdTrProvider : public Common::TrProviderBase
{
    Q_OBJECT
public:
    enum Key {
        ReadingList = 0,
        ReadingData = 1,
        ListFailed = 2,
        DataFailed = 3,
        ListFinished = 4,
        DataFinished = 5,
        NoFiles = 6,
        DataCancelled = 7,
        Cancelling = 8,
        NoGauge = 9,
    };

    explicit SdTrProvider(QObject* parent = nullptr);
};

} // namespace Ryn::Fg::Sd
