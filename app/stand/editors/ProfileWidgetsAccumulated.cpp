/*
 * Holds one editor per program in an array indexed by the App value. create() replaces the whole
 * set, show() leaves at most one editor visible, and the QPointer entries turn null when an editor
 * is deleted elsewhere.
 */
#include "app/stand/editors/ProfileWidgetsAccumulated.h"

#include "app/stand/editors/ProfileWidget.h"

namespace Ryn::Stand {

namespace {
bool inRange(App app)
{
    // The unsigned comparison also rejects negative values: -1 becomes 4294967295.
    return static_cast<quint32>(app) < static_cast<quint32>(ProfileWidgetsAccumulated::kProgramCount);
}
} // namespace

ProfileWidget* ProfileWidgetsAccumulated::widget(App app) const
{
    return inRange(app) ? m_widgets[static_cast<size_t>(app)].data() : nullptr;
}

void ProfileWidgetsAccumulated::create(const StandInfo& limits, bool editable)
{
    // The old editors must be released before their entries are overwritten, or the set would lose
    // track of them.
    deleteAll();
    forEachApp([&](App app) {
        m_widgets[static_cast<size_t>(app)] = new ProfileWidget(limits, app, editable);
    });
}

void ProfileWidgetsAccumulated::deleteAll()
{
    for (QPointer<ProfileWidget>& widget : m_widgets) {
        // Deletion waits for the event loop, but the entry is cleared at once, so widget() no
        // longer returns the old editor.
        if (widget)
            widget->deleteLater();
        widget = nullptr;
    }
}

void ProfileWidgetsAccumulated::hideAll()
{
    for (ProfileWidget* widget : m_widgets) {
        if (widget)
            widget->hide();
    }
}

void ProfileWidgetsAccumulated::deleteOrphans()
{
    for (QPointer<ProfileWidget>& widget : m_widgets) {
        if (widget && !widget->parent())
            delete widget.data();
        widget = nullptr;
    }
}

void ProfileWidgetsAccumulated::show(App app)
{
    // Runs before the lookup, so a program without an editor leaves all of them hidden.
    hideAll();
    if (ProfileWidget* w = widget(app))
        w->show();
}

} // namespace Ryn::Stand
