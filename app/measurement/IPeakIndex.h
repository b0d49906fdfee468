#pragma once

namespace Ryn::Stand {

// The peak result that the stand marked in the run; -1 for none.
class IPeakIndex
{
public:
    virtual ~IPeakIndex() = default;
    virtual int peakIndex() const = 0;
    virtual void setPeakIndex(int index) = 0;
    virtual void clearPeakIndex() = 0;
};

} // namespace Ryn::Stand
