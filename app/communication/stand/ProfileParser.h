#pragma once

#include "app/stand/programs/AppModelUnion.h"

#include <QByteArray>
#include <QList>

namespace Ryn::Communication::Stand {

// Builds the model of a profile read from the stand: the profile fields and,
// for Step and Advanced, one GetStep reply per step. On any invalid field the
// output is a default model (of the program for Peak and Cycle, the default
// union for Step and Advanced) and the result false; for a program that has
// no profiles the output is left alone.
bool parseProfileParameters(Ryn::Stand::AppModelUnion& out, App app,
                            const QList<QByteArray>& profileFields,
                            const QList<QByteArray>& stepReplies);

} // namespace Ryn::Communication::Stand
