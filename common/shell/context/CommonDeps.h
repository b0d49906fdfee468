/*
 * Owns the services that the application's parts share and lends them out by reference through
 * ICommonDeps. The message boxes and their handler are only borrowed. Callers holding the concrete
 * type also reach the handler and the CSV dependencies as their own classes.
 */
#pragma once

#include "common/communication/coders/CodersManager.h"
#include "common/data/csv/CsvControllerDeps.h"
#include "common/data/files/FileUtilFactory.h"
#include "common/shell/context/ICommonDeps.h"
#include "common/shell/translation/Retranslator.h"

#include <functional>

namespace Common {

class AbstractMessageBoxHandler;
class IMessageBoxesFileOperation;

// The retranslator, CSV dependencies, file utilities and text coders that
// the shared context lends out. The coders are registered at construction.
class CommonDeps : public ICommonDeps
{
public:
    using CodersRegistration = std::function<void(ICodersManager&)>;

    // The handler and the message boxes are kept as references and must outlive this object.
    // registerCoders is called once during construction and is not stored.
    CommonDeps(AbstractMessageBoxHandler& handler, IMessageBoxControllerDeps& messageBoxes,
               IMessageBoxesFileOperation& fileMessages, const CodersRegistration& registerCoders,
               int defaultCoderId);
    // The references lent out point into this object, so a copy would be a second, separate set of
    // services.
    CommonDeps(const CommonDeps&) = delete;
    CommonDeps& operator=(const CommonDeps&) = delete;

    IRetranslator& retranslatorAdder() override { return m_retranslator; }
    IRetranslatable& retranslator() override { return m_retranslator; }
    ICsvControllerDeps& csvControllerDeps() override { return m_csv; }
    IMessageBoxControllerDeps& messageBoxes() override { return m_messageBoxes; }
    IFileUtilFactory& fileUtilFactory() override { return m_files; }
    ICodersManager& codersManager() override { return m_coders; }
    Communication::Encoding::ICoder* defaultCoder() override;

    AbstractMessageBoxHandler& messageBoxHandler() { return m_handler; }
    // The same object as csvControllerDeps(), with its concrete type.
    CsvControllerDeps& csvDeps() { return m_csv; }

private:
    AbstractMessageBoxHandler& m_handler;
    IMessageBoxControllerDeps& m_messageBoxes;
    Retranslator m_retranslator;
    CsvControllerDeps m_csv;
    FileUtilFactory m_files;
    CodersManager m_coders;
    // Only the id is kept; defaultCoder() looks the coder up on each call.
    int m_defaultCoderId;
};

} // namespace Common
