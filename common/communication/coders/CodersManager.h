/*
 * Holds text coders under integer ids behind an abstract interface. The map owns them, so a
 * pointer from coder() is borrowed; it stays valid until the manager is destroyed, as no method
 * removes or replaces an entry.
 */
#pragma once

#include "common/communication/coders/ICodersManager.h"
#include "common/communication/coders/MultiCoder.h"

#include <map>
#include <memory>

namespace Common {

// Owns one multi-coder an id.
class CodersManager : public ICodersManager
{
public:
    CodersManager() = default;
    CodersManager(const CodersManager&) = delete;
    CodersManager& operator=(const CodersManager&) = delete;

    bool addCoder(int id) override;
    bool hasCoder(int id) const override;
    Communication::Encoding::ICoder* coder(int id) override;
    bool setCurrentCoder(int id, int key) override;

private:
    std::map<int, std::unique_ptr<Communication::Encoding::MultiCoder>> m_coders;
};

} // namespace Common
