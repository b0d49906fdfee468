#pragma once

namespace Common {

// Lends a model to the views and writers that show or save it.
template <typename Model>
class IModelGetterFull
{
public:
    virtual ~IModelGetterFull() = default;
    virtual Model* model() = 0;
    virtual const Model* model() const = 0;
};

} // namespace Common
