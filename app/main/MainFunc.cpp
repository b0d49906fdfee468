#include "app/main/MainFunc.h"

#include "app/communication/codec/StandCodec.h"
#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "app/communication/tasks/ExecError.h"
#include "app/search/CommunicationDepsContext.h"
#include "app/shell/MainWindowTrProvider.h"
#include "app/shell/context/MessageBoxContext.h"
#include "app/shell/context/ProgramContext.h"
#include "app/shell/context/ProgramOpts.h"
#include "app/shell/window/MainWindow.h"
#include "common/communication/coders/ICodersManager.h"
#include "common/communication/coders/MultiCoder.h"
#include "common/communication/records/RecordMetaTypes.h"
#include "common/modules/ModuleMetaTypes.h"
#include "common/shell/close/IClose.h"
#include "common/shell/context/MessageBoxContext.h"
#include "common/shell/context/ProgramContextCommon.h"
#include "common/shell/context/SettingsFileGuard.h"
#include "common/shell/context/SettingsWriteWatch.h"
#include "common/shell/messages/ScreenFit.h"

#include <QApplication>
#include <QHostAddress>
#include <QSettings>
#include <QTimer>

namespace Ryn {

namespace {

const char* const kOrganizationName = "Varnek";
const char* const kOrganizationDomain = "varnek.com";
const char* const kApplicationName = "Varnek Morvane";
const char* const kVersion = "25.09.15";
const char* const kVersionKey = "Version";

struct CodersCreationInfo
{
    std::function<void(Common::ICodersManager&)> registration;
    int defaultCoderId;
};

// The terminal's coder: one multi-coder under id 0, on the device's code page.
CodersCreationInfo s_getCodersCreationInfo()
{
    constexpr int kTerminalCoderId = 0;
    return {[](Common::ICodersManager& coders) {
                coders.addCoder(kTerminalCoderId);
                coders.setCurrentCoder(kTerminalCoderId,
                                       Common::Communication::Encoding::MultiCoder::Device);
            },
            kTerminalCoderId};
}

// Before any thread starts, so queued signals across threads find them.
void registerSharedValueTypes()
{
    qRegisterMetaType<QHostAddress>("QHostAddress");
    Common::Communication::registerRecordMetaTypes();
    Common::Communication::registerModuleMetaTypes();
}

void registerApplicationValueTypes()
{
    Communication::Stand::registerStandProtocolMetaTypes();
    Communication::Stand::registerCodecMetaTypes();
    Communication::Stand::registerTaskMetaTypes();
}

} // namespace

int mainfunc(int argc, char** argv)
{
    return mainfunc(argc, argv, ProgramSeams());
}

int mainfunc(int argc, char** argv, const ProgramSeams& seams)
{
    registerSharedValueTypes();
    // The resource bundles are compiled in and registered by static
    // initialisation, before this function runs.
    QApplication application(argc, argv);
    // Every window and dialog opens within the screen it opens on.
    Common::ScreenFit screenFit;
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganizationName));
    QCoreApplication::setOrganizationDomain(QString::fromLatin1(kOrganizationDomain));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    // Before the first QSettings, which would block on a settings file that is a FIFO.
    Common::SettingsFileGuard settingsFile;
    // Before the first write: one that fails is told once the window shows.
    Common::SettingsWriteWatch settingsWrites;
    QSettings settings;
    settings.setValue(QString::fromLatin1(kVersionKey), QString::fromLatin1(kVersion));
    Common::SettingsWriteCheck::written(settings);
    registerApplicationValueTypes();

    MainWindowTrProvider mainWindowTexts;
    Common::MessageBoxContext commonMessageBoxes;
    CommunicationDepsContext communicationDeps(seams.probeTimings);
    ProgramOpts programOpts;
    const CodersCreationInfo coders = s_getCodersCreationInfo();
    Common::ProgramContextCommon common({programOpts, commonMessageBoxes,
                                         communicationDeps.searchInfo(),
                                         communicationDeps.searchUtilsCreatorCreator(),
                                         communicationDeps.baudRateSettings(), coders.registration,
                                         coders.defaultCoderId, seams.ports});
    MessageBoxContext messageBoxes(commonMessageBoxes.messageBoxHandler());
    ProgramContext program(common, messageBoxes, seams.deviceTimings);
    program.loadSettings();

    MainWindow window({common.appRetranslator(), common.statusBarPreparator(), program.tabs(), {},
                       [&program](std::unique_ptr<Common::IClose> close) {
                           return program.tryClose(std::move(close));
                       }},
                      mainWindowTexts, program.mainWindowController());
    common.setMainWindow(&window);
    commonMessageBoxes.setTitle(QCoreApplication::applicationName());
    window.show();
    // Over the window, once the event loop runs.
    QTimer::singleShot(0, &window, [&settingsFile, &settingsWrites, &commonMessageBoxes] {
        settingsFile.tellUser(commonMessageBoxes.fileOperationMessages());
        // Settings kept in no folder at all already said that changes last
        // only until the program closes.
        if (settingsFile.refusedPath().isEmpty())
            settingsWrites.tellUser(commonMessageBoxes.settingsMessages());
    });
    if (seams.started)
        seams.started(common, program, window);
    const int exitCode = QApplication::exec();

    // The device objects go with the communication thread, before the
    // window and the contexts that they report to.
    common.stopCommunicationThread();
    // The window's place, written as it closed, may have failed after the
    // event loop's last turn.
    settingsWrites.tellPending();
    return exitCode;
}

} // namespace Ryn
