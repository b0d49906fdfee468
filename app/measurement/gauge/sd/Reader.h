#pragma once

#include "app/measurement/gauge/sd/IReader.h"

class QWidget;

namespace Common {
class IFileUtilFactory;
}

namespace Ryn::Fg {
class AbstractSdInterface;
}

namespace Ryn::Fg::Sd {

// Reads the gauge's SD card through a modal dialog built for each call.
class Reader : public IReader
{
public:
    Reader(const Common::IFileUtilFactory& files, AbstractSdInterface& sd,
           QWidget* parent = nullptr);

    void read(IDataReceiver& receiver) override;

private:
    const Common::IFileUtilFactory& m_files;
    AbstractSdInterface& m_sd;
    QWidget* m_parent;
};

} // namespace Ryn::Fg::Sd
