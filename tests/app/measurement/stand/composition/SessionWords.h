#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <rapidcheck.h>

// Building the random stand sessions' chains of words.
namespace SessionWords {

// The words with one space between them; empty ones are left out.
inline std::string joined(std::initializer_list<std::string> parts)
{
    std::string text;
    for (const std::string& part : parts)
        if (!part.empty())
            text += (text.empty() ? "" : " ") + part;
    return text;
}

inline rc::Gen<std::string> oneOf(std::initializer_list<const char*> words)
{
    return rc::gen::elementOf(std::vector<std::string>(words.begin(), words.end()));
}

} // namespace SessionWords
