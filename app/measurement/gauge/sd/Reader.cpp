/*
 * Runs one SD-card session on locals whose order matters: the dialog is built on the logic and the
 * logic on the broker, so each is destroyed before what it uses.
 */
#include "app/measurement/gauge/sd/Reader.h"

#include "app/measurement/gauge/sd/Broker.h"
#include "app/measurement/gauge/sd/DialogLogic.h"
#include "app/measurement/gauge/sd/DialogSdCard.h"

namespace Ryn::Fg::Sd {

Reader::Reader(const Common::IFileUtilFactory& files, AbstractSdInterface& sd, QWidget* parent)
    : m_files(files), m_sd(sd), m_parent(parent)
{
}

void Reader::read(IDataReceiver& receiver)
{
    Broker broker(m_sd);
    DialogLogic logic(m_files, receiver, broker);
    DialogSdCard dialog(logic, m_parent);
    dialog.exec();
}

} // namespace Ryn::Fg::Sd
