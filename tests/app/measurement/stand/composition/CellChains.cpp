/*
 * Joins the five chain generators into one, so that each drawn chain comes whole from a single
 * kind, picked with equal chance.
 */
#include "tests/app/measurement/stand/composition/CellChains.h"

#include "tests/app/measurement/stand/composition/MotionChains.h"
#include "tests/app/measurement/stand/composition/ReleaseChains.h"
#include "tests/app/measurement/stand/composition/RunChains.h"
#include "tests/app/measurement/stand/composition/StreamChains.h"

namespace CellChains {

rc::Gen<std::string> chains()
{
    return rc::gen::oneOf(streamChain(), runChain(), motionChain(), releaseChain(),
                          withdrawnStartChain());
}

} // namespace CellChains
