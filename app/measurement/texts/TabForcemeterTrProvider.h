#pragma once

#include "common/shell/translation/TrProviderBase.h"

// The force-gauge tab's title and action texts; key 2 has none.
class TabForcemeterTrProvider : public Common::TrProviderBase
{
    Q_OBJECT
public:
    enum Key { Start = 0, Stop = 1, GeneratePdf = 3, SaveData = 4, LoadData = 5, ClearData = 6, Title = 7 };

    explicit TabForcemeterTrProvider(QObject* parent);
};
