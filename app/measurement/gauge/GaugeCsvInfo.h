#pragma once

#include "common/data/csv/IMetaDataInfo.h"

namespace Ryn::Fg::CSV::MetaData {

// The metadata of a force-gauge result file: the eight report values.
class Info : public Common::CSV::MetaData::IMetaDataInfo
{
public:
    QVector<int> ids() const override;
    // The key of an id in the file; empty for an id the file does not carry.
    QString name(int id) const override;
};

} // namespace Ryn::Fg::CSV::MetaData
