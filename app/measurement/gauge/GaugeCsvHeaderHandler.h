#pragma once

#include "common/data/csv/IHeaderHandler.h"

namespace Ryn::Fg::CSV {

// The units a gauge result file's header names, empty until found.
struct HeaderUnits
{
    QString time;
    QString force;
};

// Keeps the unit of the Time and Force columns; other columns are ignored.
class HeaderHandler : public Common::CSV::IHeaderHandler
{
public:
    explicit HeaderHandler(HeaderUnits& units);

    void handleHeader(const QStringList& cells) override;

private:
    HeaderUnits& m_units;
};

} // namespace Ryn::Fg::CSV
