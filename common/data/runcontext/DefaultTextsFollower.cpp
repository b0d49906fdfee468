/*
 * Keeps default texts in step with the language by comparing the handler's texts with the defaults
 * last remembered. retranslate() must run once the new language is active, or it reads the old
 * texts again.
 */
#include "common/data/runcontext/DefaultTextsFollower.h"

#include "common/data/runcontext/IDefaultValuesGetter.h"
#include "common/data/runcontext/IRunContextHandler.h"

namespace Common::RunContext {

DefaultTextsFollower::DefaultTextsFollower(IRunContextHandler& handler,
                                           const IDefaultValuesGetter& defaults)
    : m_handler(handler)
    , m_defaults(defaults)
{
}

void DefaultTextsFollower::remember()
{
    m_shown = m_defaults.defaultValues();
}

void DefaultTextsFollower::retranslate()
{
    const QMap<int, QString> now = m_defaults.defaultValues();
    for (auto it = m_shown.cbegin(); it != m_shown.cend(); ++it) {
        // With "Title" remembered, "Title" is replaced but "My title" stays.
        if (now.contains(it.key()) && m_handler.text(it.key()) == it.value())
            m_handler.setText(it.key(), now.value(it.key()));
    }
    m_shown = now;
}

} // namespace Common::RunContext
