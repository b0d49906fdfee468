#pragma once

#include <algorithm>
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

// The words of a text, at its spaces.
inline std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> words;
    std::string::size_type from = 0;
    while (from < text.size()) {
        const std::string::size_type end = std::min(text.find(' ', from), text.size());
        if (end > from)
            words.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return words;
}

// Each of the stand's fates ("ignore e5") for the next commands of one name:
// "ignore:Reset e5:Reset".
inline std::string fatesOf(const std::string& fates, const std::string& name)
{
    std::string text;
    for (const std::string& fate : split(fates))
        text = joined({text, fate + ":" + name});
    return text;
}

inline rc::Gen<std::string> oneOf(std::initializer_list<const char*> words)
{
    return rc::gen::elementOf(std::vector<std::string>(words.begin(), words.end()));
}

inline rc::Gen<std::string> wordOf(std::initializer_list<const char*> words)
{
    return oneOf(words);
}

inline rc::Gen<std::string> waitUpTo(int ms)
{
    return rc::gen::map(rc::gen::inRange(0, ms + 1),
                        [](int n) { return "wait" + std::to_string(n); });
}

inline rc::Gen<std::string> program()
{
    return wordOf({"peak", "cycle", "step", "advanced"});
}

// A force stop from the page, the tool row or the key.
inline rc::Gen<std::string> forceStop()
{
    return wordOf({"force", "red", "toolred", "key"});
}

} // namespace SessionWords
