#pragma once

#include <QString>

// A component's fixed table of English source texts, addressed by small
// consecutive integer keys. Implementations derive from QObject first so that
// their class name is the translation context; a key outside the table gives
// an empty text.
class ITranslationProvider
{
public:
    virtual ~ITranslationProvider() = default;
    virtual QString translate(int key) const = 0;
};
