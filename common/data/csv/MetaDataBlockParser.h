#pragma once

#include <QMap>
#include <QString>

#include <functional>

namespace Common::CSV {

namespace MetaData {
class IMetaDataInfo;
}

// Hands the values of a metadata map that a file kind knows to its setter,
// by id, in the order of the description's ids.
class MetaDataBlockParser
{
public:
    using Setter = std::function<void(int id, const QString& value)>;

    MetaDataBlockParser(Setter setter, const MetaData::IMetaDataInfo& info);

    void parse(const QMap<QString, QString>& metaData) const;

private:
    Setter m_setter;
    const MetaData::IMetaDataInfo& m_info;
};

} // namespace Common::CSV
