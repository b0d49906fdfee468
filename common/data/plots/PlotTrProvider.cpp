/*
 * Hands one translatable help text to the base class. QT_TR_NOOP only marks the literal for
 * extraction and leaves it untranslated here; translating it is left to a later call.
 */
#include "common/data/plots/PlotTrProvider.h"

namespace Common::Widgets {

PlotTrProvider::PlotTrProvider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("Zooming: Mouse wheel rool\n"
                                 "Dragging: Left mouse button\n"
                                 "Zooming by rectangle: Right mouse button\n"
                                 "Blocking axes for zooming: Mouse wheel click, X button\n"
                                 "Back to autofocus: ESC button")},
                     parent)
{
}

} // namespace Common::Widgets

#include "moc_PlotTrProvider.cpp"
