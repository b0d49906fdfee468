#pragma once

namespace Common::Communication {

// Whole percentage of the work done, clamped to 0..100; 0 while no total is set.
class FirmwareProgressCounter
{
public:
    void setTotal(int total) { m_total = total; }
    int percent() const;
    // True when the percentage changed.
    bool setCurrent(int current);

private:
    int m_current = 0;
    int m_total = 0;
};

} // namespace Common::Communication
