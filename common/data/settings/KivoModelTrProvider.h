/*
 * Gives names to the indexes of a fixed set of translatable texts.
 */
#pragma once

#include "common/shell/translation/TrProviderBase.h"

namespace Common::KivoModel {

class KivoModelTrProvider : public TrProviderBase
{
    Q_OBJECT
public:
    // Each number is the text's position in the constructor's list.
    enum Key { Yes = 0, No = 1, NotBound = 2, NotSpecified = 3, PressKey = 4, ChooseFile = 5 };

    explicit KivoModelTrProvider(QObject* parent = nullptr);
};

} // namespace Common::KivoModel
