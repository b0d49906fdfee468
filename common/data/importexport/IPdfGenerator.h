#pragma once

namespace Common {

// Something that prints its data as a PDF report; true when it did.
class IPdfGenerator
{
public:
    virtual ~IPdfGenerator() = default;
    virtual bool generate() = 0;
};

} // namespace Common
