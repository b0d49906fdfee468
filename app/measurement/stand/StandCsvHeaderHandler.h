#pragma once

#include "common/data/csv/IHeaderHandler.h"

namespace Ryn::Stand::CSV {

struct Units;

// Keeps the unit of each known column of the header.
class HeaderHandler : public Common::CSV::IHeaderHandler
{
public:
    explicit HeaderHandler(Units& units);

    void handleHeader(const QStringList& cells) override;

private:
    Units& m_units;
};

} // namespace Ryn::Stand::CSV
