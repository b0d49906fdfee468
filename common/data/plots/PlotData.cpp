/*
 * Edits two parallel series in step and counts in m_rewrites the changes that can alter points
 * already present.
 */
#include "common/data/plots/PlotData.h"

namespace Common {

double PlotData::x(int index) const
{
    return isValidIndex(index) ? m_x.at(index) : 0.0;
}

double PlotData::y(int index) const
{
    return isValidIndex(index) ? m_y.at(index) : 0.0;
}

void PlotData::setX(int index, double value)
{
    if (isValidIndex(index)) {
        m_x[index] = value;
        ++m_rewrites;
    }
}

void PlotData::setY(int index, double value)
{
    if (isValidIndex(index)) {
        m_y[index] = value;
        ++m_rewrites;
    }
}

void PlotData::append(double x, double y)
{
    m_x.append(x);
    m_y.append(y);
}

void PlotData::insert(int index, double x, double y)
{
    if (index < 0)
        return;
    // Covers an empty curve too: insert(5, x, y) on three points lands at index 3 and counts no
    // rewrite.
    if (index >= m_x.size()) {
        append(x, y);
        return;
    }
    m_x.insert(index, x);
    m_y.insert(index, y);
    ++m_rewrites;
}

void PlotData::replacePointsWith(PlotData& other)
{
    // With itself, the swap would change nothing and the clear would then wipe the curve's own
    // points.
    if (&other == this)
        return;
    m_x.swap(other.m_x);
    m_y.swap(other.m_y);
    other.clear();
    ++m_rewrites;
}

void PlotData::clear()
{
    // resize(0) keeps the reserved storage of unshared data.
    m_x.resize(0);
    m_y.resize(0);
    ++m_rewrites;
}

} // namespace Common
