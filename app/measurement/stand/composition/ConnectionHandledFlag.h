#pragma once

#include <QtGlobal>

namespace Ryn::Stand {

// Set once a connection notice has been handled: until then, and during each
// notice, a program choice takes the saved profile and interval.
class ConnectionHandledFlag
{
public:
    void set() { m_set = 1; }
    void clear() { m_set = 0; }
    bool isClear() const { return m_set == 0; }

private:
    quint8 m_set = 0;
};

} // namespace Ryn::Stand
