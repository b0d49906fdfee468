#pragma once

namespace Common::Communication {

// Settings that only Tibbo modules have (IB and RC).
struct TibboSpecificInfo
{
    bool ibFlag = false;
    bool onTheFlyCommandsEnabled = false;
};

} // namespace Common::Communication
