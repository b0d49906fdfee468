/*
 * Lets a caller hand over a program without knowing the receiver's class.
 */
#pragma once

namespace Ryn::Stand {

class IAppModelUnion;

class IAppModelSettable
{
public:
    virtual ~IAppModelSettable() = default;
    virtual void setAppModel(const IAppModelUnion& model) = 0;
};

} // namespace Ryn::Stand
