#pragma once

#include "common/data/importexport/IDataAction.h"
#include "common/data/importexport/IDataCheck.h"

namespace Common {
class IDataCleaner;
class IEmpty;
class INothingtoSaveMessageBox;
} // namespace Common

namespace Ryn::Stand {

// What stands in front of the stand view's file actions: an empty run is
// neither saved nor printed ("No data to save!"), and a load replaces the
// run only once the user agreed to clear it.
class FileActionGuards
{
public:
    FileActionGuards(const Common::IEmpty& run, Common::INothingtoSaveMessageBox& nothingToSave,
                     Common::IDataCleaner& cleaner);

    Common::IDataCheck& exportCheck() { return m_exportCheck; }
    Common::IDataAction& exportAction() { return m_exportAction; }
    Common::IDataCheck& loadCheck() { return m_loadCheck; }

private:
    Common::LambdaDataCheck m_exportCheck;
    Common::LambdaDataAction m_exportAction;
    Common::LambdaDataCheck m_loadCheck;
};

} // namespace Ryn::Stand
