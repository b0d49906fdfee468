#pragma once

#include "common/shell/translation/TrProviderBase.h"

namespace Ryn {

// The stand view tab's title and action texts.
class TabViewTrPovider : public Common::TrProviderBase
{
    Q_OBJECT
public:
    enum Key {
        Start = 0,
        Stop = 1,
        EmergencyStop = 2,
        MeasurementSettings = 3,
        Reset = 4,
        GeneratePdf = 5,
        SaveData = 6,
        LoadData = 7,
        ClearData = 8,
        Title = 9,
    };

    explicit TabViewTrPovider(QObject* parent);
};

} // namespace Ryn
