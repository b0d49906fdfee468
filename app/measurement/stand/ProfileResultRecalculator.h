#pragma once

#include "app/measurement/stand/AbstractResultRecalculator.h"

namespace Ryn::Stand {

// Program mode: run time; the distance is the stand's own. A result inside a
// pause is dropped without a word.
class ProfileResultRecalculator : public AbstractResultRecalculator
{
public:
    using AbstractResultRecalculator::AbstractResultRecalculator;

    bool recalculate(quint32 deviceTime,
                     const Common::Communication::DoubleWithAccuracy& distance) override;
};

} // namespace Ryn::Stand
