#pragma once

#include "app/measurement/stand/AbstractResultRecalculator.h"
#include "app/measurement/stand/ManualResultDistanceHandler.h"

namespace Ryn::Stand {

// Manual mode: run time and the distance travelled while acquiring; a result
// inside a pause is refused with a word.
class ManualResultRecalculator : public AbstractResultRecalculator
{
public:
    using AbstractResultRecalculator::AbstractResultRecalculator;

    void setEnabled(bool on) override;
    bool recalculate(quint32 deviceTime,
                     const Common::Communication::DoubleWithAccuracy& distance) override;
    void reset() override;

private:
    ManualResultDistanceHandler m_distanceHandler;
};

} // namespace Ryn::Stand
