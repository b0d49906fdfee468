#pragma once

#include "common/shell/close/IClearQuestion.h"
#include "common/shell/close/IDataCleaner.h"

// Answers the clear-data question as told and counts the questions, whether
// asked to clear at once or only asked.
class ScriptedCleaner : public Common::IDataCleaner, public Common::IClearQuestion
{
public:
    bool clear() override
    {
        ++asked;
        return answer;
    }
    bool agreesToClear() override
    {
        ++asked;
        return answer;
    }
    bool answer = true;
    int asked = 0;
};
