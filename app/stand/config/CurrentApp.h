#pragma once

#include "app/stand/programs/App.h"

namespace Ryn::Stand {

// The program chosen in the configuration tab.
class CurrentApp
{
public:
    explicit CurrentApp(App app = App::Peak) : m_app(app) {}
    App get() const { return m_app; }
    void set(App app) { m_app = app; }

private:
    App m_app;
};

} // namespace Ryn::Stand
