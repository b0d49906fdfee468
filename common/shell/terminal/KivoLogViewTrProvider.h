#pragma once

#include "common/shell/translation/TrProviderBase.h"

// The log table's column names and its two direction words.
class KivoLogViewTrProvider : public Common::TrProviderBase
{
    Q_OBJECT
public:
    enum Key { Direction = 0, Interface = 1, Date = 2, Time = 3, Message = 4, In = 5, Out = 6 };

    explicit KivoLogViewTrProvider(QObject* parent = nullptr);

    QString translate(int key) const override;
};
