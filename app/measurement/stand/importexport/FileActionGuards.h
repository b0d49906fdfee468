#pragma once

#include "common/data/importexport/IDataAction.h"
#include "common/data/importexport/IDataCheck.h"

namespace Common {
class IClearQuestion;
class IEmpty;
class INothingtoSaveMessageBox;
} // namespace Common

namespace Ryn::Stand {

// What stands in front of the stand view's file actions: an empty run is
// neither saved nor printed ("No data to save!"), and a load goes on only
// once the user agreed to clear the run; the loader clears it once the file
// was read whole.
class FileActionGuards
{
public:
    FileActionGuards(const Common::IEmpty& run, Common::INothingtoSaveMessageBox& nothingToSave,
                     Common::IClearQuestion& clearQuestion);

    Common::IDataCheck& exportCheck() { return m_exportCheck; }
    Common::IDataAction& exportAction() { return m_exportAction; }
    Common::IDataCheck& loadCheck() { return m_loadCheck; }

private:
    Common::LambdaDataCheck m_exportCheck;
    Common::LambdaDataAction m_exportAction;
    Common::LambdaDataCheck m_loadCheck;
};

} // namespace Ryn::Stand
