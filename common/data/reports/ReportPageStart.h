#pragma once

namespace Common::Reports {

// Where a page of a laid-out report begins: the template's band, the row of
// a data band that the page goes on with, and the data header that band
// repeats at the top of the page (-1 for none).
struct ReportPageStart
{
    int band = 0;
    int row = 0;
    int header = -1;
};

} // namespace Common::Reports
