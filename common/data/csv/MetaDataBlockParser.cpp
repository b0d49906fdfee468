/*
 * Looks up the name of each known id in the metadata map and passes the value found to the setter.
 * Names missing from the map cause no call, and entries with unknown names are ignored.
 */
#include "common/data/csv/MetaDataBlockParser.h"

#include "common/data/csv/IMetaDataInfo.h"

namespace Common::CSV {

MetaDataBlockParser::MetaDataBlockParser(Setter setter, const MetaData::IMetaDataInfo& info)
    : m_setter(std::move(setter))
    , m_info(info)
{
}

void MetaDataBlockParser::parse(const QMap<QString, QString>& metaData) const
{
    // Calling an empty std::function would throw.
    if (!m_setter)
        return;
    for (const int id : m_info.ids()) {
        const auto found = metaData.constFind(m_info.name(id));
        if (found != metaData.constEnd())
            m_setter(id, found.value());
    }
}

} // namespace Common::CSV
