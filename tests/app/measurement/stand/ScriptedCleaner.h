#pragma once

#include "common/shell/close/IDataCleaner.h"

// Answers the clear-data question as told and counts the questions.
class ScriptedCleaner : public Common::IDataCleaner
{
public:
    bool clear() override
    {
        ++asked;
        return answer;
    }
    bool answer = true;
    int asked = 0;
};
