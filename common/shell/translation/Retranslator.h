#pragma once

#include "common/shell/translation/IRetranslatable.h"
#include "common/shell/translation/IRetranslator.h"

#include <QVector>

namespace Common {

// The one shared retranslator: registered objects re-apply their texts, in
// registration order, each time it is triggered. A newcomer applies them at
// once: the language chosen at start-up may be in place before it registers.
class Retranslator : public IRetranslatable, public IRetranslator
{
public:
    void retranslate() override;
    IRetranslator& addRetranslatable(IRetranslatable* retranslatable) override;

private:
    QVector<IRetranslatable*> m_retranslatables;
};

} // namespace Common
