#pragma once

#include "common/data/files/AbstractFileWrapper.h"

#include <QFile>

namespace Common {

class ReadFileWrapper : public AbstractFileWrapper
{
public:
    bool open(const QString& path, bool text) override;
    bool close() override;
    QString errorString() const override;

protected:
    QFileDevice& file() override;

private:
    QFile m_file;
    QString m_notRegular;   // why the last open refused the path, if it did
};

} // namespace Common
