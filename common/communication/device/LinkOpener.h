#pragma once

namespace Common::Communication {

class EngineHolder;

// Opens the held link and remembers whether it is open and whether the last
// open failed.
class LinkOpener
{
public:
    explicit LinkOpener(EngineHolder& holder) : m_holder(holder) {}

    bool open();
    void setOpened();
    // Clears both flags; returns whether the last open had failed.
    bool takeClosed();

    bool isOpen() const { return m_open; }
    bool connectFailed() const { return m_connectFailed; }

private:
    EngineHolder& m_holder;
    bool m_connectFailed = false;
    bool m_open = false;
};

} // namespace Common::Communication
