/*
 * Gives the task classes one place to build stand commands and to read them back, which keeps the
 * shift between index and number out of their code. A prepare function has to run before send(),
 * and again before a send() that is to carry another command or index. Whether a request failed is
 * not told here; callers ask the request itself.
 */
#pragma once

#include "app/stand/programs/App.h"

#include <QByteArray>
#include <QList>
#include <QVariant>

namespace Ryn::Communication::Stand {

// A forward declaration is enough, as the functions take the request by reference only.
class GenericRequest;

// Prepare a request for one stand command. Profile and step indexes count
// from 0; the command carries them counted from 1.
void prepareSetSendingConfig(GenericRequest& request, quint32 interval, bool sendingFlag);
void prepareFindHomePos(GenericRequest& request);
void prepareResetTravelDistance(GenericRequest& request);
void prepareStartSending(GenericRequest& request);
void prepareStopSending(GenericRequest& request);
void prepareGetProfileCnt(GenericRequest& request, App app);
void prepareSetActiveProfile(GenericRequest& request, App app, int profileIndex);
void prepareStartAndSend(GenericRequest& request);
void prepareReset(GenericRequest& request);
void prepareGetMaxStepCnt(GenericRequest& request, App app);
void prepareGetProfile(GenericRequest& request, App app, int profileIndex);
void prepareSetProfile(GenericRequest& request, App app, int profileIndex,
                       const QList<QByteArray>& parameters);
void prepareGetStep(GenericRequest& request, App app, int profileIndex, int stepIndex);
void prepareSetStep(GenericRequest& request, App app, int profileIndex, int stepIndex,
                    const QList<QByteArray>& parameters);
void prepareGetID(GenericRequest& request, App app, int profileIndex);
void prepareSetPosition(GenericRequest& request, double position, double speed);
void prepareStop(GenericRequest& request);
void prepareGetForce(GenericRequest& request);

// For slots that serve a whole series of requests: the command of the request that just ended
// tells which profile or step it was.
int commandProfileIndex(const GenericRequest& request);
int commandStepIndex(const GenericRequest& request);
quint32 commandInterval(const GenericRequest& request);
QVariant commandReply(const GenericRequest& request);

} // namespace Ryn::Communication::Stand
