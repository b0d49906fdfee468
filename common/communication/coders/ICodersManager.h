#pragma once

namespace Common {

namespace Communication::Encoding {
class ICoder;
}

// The program's text coders by id.
class ICodersManager
{
public:
    virtual ~ICodersManager() = default;
    // False when the id is taken; the first coder stays.
    virtual bool addCoder(int id) = 0;
    virtual bool hasCoder(int id) const = 0;
    // Null when the id has no coder.
    virtual Communication::Encoding::ICoder* coder(int id) = 0;
    // Selects a coder key inside the coder of the id; false when the id has none.
    virtual bool setCurrentCoder(int id, int key) = 0;
};

} // namespace Common
