/*
 * Answers whether data is empty, which lets AskCleaner skip its question.
 */
#pragma once

namespace Common {

class IEmpty
{
public:
    virtual ~IEmpty() = default;
    virtual bool isEmpty() const = 0;
};

} // namespace Common
