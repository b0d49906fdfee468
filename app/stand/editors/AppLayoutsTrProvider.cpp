/*
 * Supplies the form texts to the translation base class as one list, in the order of the Key enum.
 */
#include "app/stand/editors/AppLayoutsTrProvider.h"

// Position and key must agree: "ID:" is 0 like Id, "Time:" is 15 like Time, and the option "Time"
// is 32 like TimeMode. A text inserted in one place alone would shift all later ones. QT_TR_NOOP
// marks a text for the translation tools and leaves it untranslated here.
AppLayoutsTrProvider::AppLayoutsTrProvider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("ID:"), QT_TR_NOOP("Units:"), QT_TR_NOOP("RefPos:"),
                      QT_TR_NOOP("UpSpeed:"), QT_TR_NOOP("DownSpeed:"), QT_TR_NOOP("LeftSpeed:"),
                      QT_TR_NOOP("RightSpeed:"), QT_TR_NOOP("Distance:"), QT_TR_NOOP("LoadStop:"),
                      QT_TR_NOOP("Direction:"), QT_TR_NOOP("AutoReturn:"),
                      QT_TR_NOOP("BreakStop:"), QT_TR_NOOP("HoldTimeRef:"),
                      QT_TR_NOOP("HoldTimeEnd:"), QT_TR_NOOP("Mode:"), QT_TR_NOOP("Time:"),
                      QT_TR_NOOP("Cycles:"), QT_TR_NOOP("Position:"), QT_TR_NOOP("Speed:"),
                      QT_TR_NOOP("Steps:"), QT_TR_NOOP("HoldTime:"), QT_TR_NOOP("Action:"),
                      QT_TR_NOOP("Condition:"), QT_TR_NOOP("Force:"), QT_TR_NOOP("Duration:"),
                      QT_TR_NOOP("Tolerance:"), QT_TR_NOOP("Yes"), QT_TR_NOOP("No"),
                      QT_TR_NOOP("Up"), QT_TR_NOOP("Left"), QT_TR_NOOP("Down"),
                      QT_TR_NOOP("Right"), QT_TR_NOOP("Time"), QT_TR_NOOP("Cycles count"),
                      QT_TR_NOOP("Imperial"), QT_TR_NOOP("Metric"), QT_TR_NOOP("Move"),
                      QT_TR_NOOP("Hold"), QT_TR_NOOP("Const force")},
                     parent)
{
}

#include "moc_AppLayoutsTrProvider.cpp"
