#pragma once

#include "common/shell/translation/TrProviderBase.h"

// The stand configuration tab's title and action texts.
class TabConfigTranslationProvider : public Common::TrProviderBase
{
    Q_OBJECT
public:
    enum Key { SaveWorkspace = 0, LoadWorkspace = 1, Title = 2 };

    explicit TabConfigTranslationProvider(QObject* parent);
};
