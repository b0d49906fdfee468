#pragma once

#include <QMap>
#include <QString>

namespace Common::CSV {

class ICsvMetaDataHandler
{
public:
    virtual ~ICsvMetaDataHandler() = default;
    // The metadata of a file that loaded in full.
    virtual void handleMetaData(const QMap<QString, QString>& metaData) = 0;
    // True when the file starts with a metadata block.
    virtual bool hasMetaData() const = 0;
};

class NoOpMdHandler : public ICsvMetaDataHandler
{
public:
    explicit NoOpMdHandler(bool hasMetaData) : m_hasMetaData(hasMetaData) {}
    void handleMetaData(const QMap<QString, QString>&) override {}
    bool hasMetaData() const override { return m_hasMetaData; }

private:
    bool m_hasMetaData;
};

} // namespace Common::CSV
