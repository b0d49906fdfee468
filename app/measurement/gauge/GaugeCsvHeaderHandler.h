#pragma once

#include "common/data/csv/IHeaderHandler.h"

namespace Ryn::Fg::CSV {

// The units a gauge result file's header names, empty until found.
struct HeaderUnits
{
    QString time;
    QString force;
    // The header's columns, the empty cell after its last separator not
    // counted; 0 without a header.
    int columns = 0;
    // A Position or Distance column: a stand's file.
    bool standColumn = false;
};

// Keeps the unit of the Time and Force columns, the count of columns and
// whether a stand's column stands among them.
class HeaderHandler : public Common::CSV::IHeaderHandler
{
public:
    explicit HeaderHandler(HeaderUnits& units);

    void handleHeader(const QStringList& cells) override;

private:
    HeaderUnits& m_units;
};

} // namespace Ryn::Fg::CSV
