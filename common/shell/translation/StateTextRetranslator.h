#pragma once

#include "common/shell/translation/IRetranslatable.h"

namespace Common {

class IStateTextRequestable;

// Makes a controller emit its state text again in the new language.
class StateTextRetranslator : public IRetranslatable
{
public:
    explicit StateTextRetranslator(IStateTextRequestable* controller);
    void retranslate() override;

private:
    IStateTextRequestable* m_controller;
};

} // namespace Common
