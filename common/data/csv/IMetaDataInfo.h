#pragma once

#include <QString>
#include <QVector>

namespace Common::CSV::MetaData {

// The metadata values a file kind carries, and the name of each in the file.
class IMetaDataInfo
{
public:
    virtual ~IMetaDataInfo() = default;
    virtual QVector<int> ids() const = 0;
    virtual QString name(int id) const = 0;
};

} // namespace Common::CSV::MetaData
