/*
 * Maps a command id to a newly allocated command object. The SD file read is the one kind that
 * depends on the creator's state: its argument carries the file name and, when a control is
 * present, a ticket under which the read reports and can be called off. No parent is passed to the
 * commands, so whoever receives one has to see to its deletion. A null result means that there is
 * nothing to send.
 */
#include "app/communication/forcegauge/ForceGaugeCommandCreator.h"

#include "app/communication/forcegauge/CommandId.h"
#include "app/communication/forcegauge/CommandQueryFreqFG.h"
#include "app/communication/forcegauge/CommandSdReadFile.h"
#include "app/communication/forcegauge/CommandSe0.h"
#include "app/communication/forcegauge/CommandSe1.h"
#include "app/communication/forcegauge/SdFileList.h"
#include "app/communication/forcegauge/SdReadControl.h"
#include "common/communication/commands/CommandEchoSJ.h"
#include "common/communication/commands/CommandSW9.h"

namespace Ryn::Communication {

namespace {

// The gauge's identification block ends with its "F:" firmware line, and a
// silent device has none to offer (any non-zero value demands a reply).
constexpr bool kReadFirmwareLine = true;
constexpr int kRequireReply = 7;

} // namespace

Common::Communication::Command* ForceGaugeCommandCreator::createCommand(
    const Common::Communication::DevCommandInfo<>& info)
{
    switch (info.commandId()) {
    case Fg::ReadDeviceInfo:
        return new Common::Communication::CommandSW9(kReadFirmwareLine, kRequireReply);
    // Both ids send the same command; they differ in ForceGaugeCommandHandler, where EchoAnyReply
    // goes through finishEcho even after a failure.
    case Fg::Echo:
    case Fg::EchoAnyReply:
        return new Common::Communication::CommandEchoSJ(nullptr);
    case Fg::StartSending:
        return new CommandSe1(nullptr);
    case Fg::StopSending:
        return new CommandSe0(nullptr);
    case Fg::QueryInterval:
        return new CommandQueryFreqFG(nullptr);
    case Fg::SdReadFile:
        return createSdRead(info.argument());
    case Fg::SdFileList:
        return new SdFileList(nullptr);
    default:
        return nullptr;
    }
}

Common::Communication::Command* ForceGaugeCommandCreator::createSdRead(const QVariant& argument)
{
    const QByteArray name = SdReadControl::fileNameOf(argument);
    if (!m_sdReads)
        return new CommandSdReadFile(name, nullptr);
    const int ticket = SdReadControl::ticketOf(argument);
    // Not sent: the gauge would send the whole file for nobody.
    if (m_sdReads->isCalledOff(ticket))
        return nullptr;
    // The command keeps a pointer to the control, so the control has to outlive it.
    return new CommandSdReadFile(name, *m_sdReads, ticket, nullptr);
}

} // namespace Ryn::Communication
