#pragma once

namespace Common::CSV {

class ISaverErrorHandler
{
public:
    virtual ~ISaverErrorHandler() = default;
    virtual void onSaveError(int code) = 0;
};

} // namespace Common::CSV
