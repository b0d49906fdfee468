#pragma once

#include <QMap>
#include <QString>

namespace Common {
class IRunContextHandler;
}

namespace Common::RunContext {

class IDefaultValuesGetter;

// The default texts a run context shows ("Title", "Author") are texts of the
// program, not of the user: after a language switch a value that still holds
// the default of the old language takes the new one; a value the user wrote
// stays as written.
class DefaultTextsFollower
{
public:
    DefaultTextsFollower(IRunContextHandler& handler, const IDefaultValuesGetter& defaults);

    // The defaults as they read in the language of now; called after a load.
    void remember();
    void retranslate();

private:
    IRunContextHandler& m_handler;
    const IDefaultValuesGetter& m_defaults;
    QMap<int, QString> m_shown;
};

} // namespace Common::RunContext
