#pragma once

#include "common/data/converters/IDataHandler.h"

#include <QVariant>

namespace Common::DataHandlers {

// Converts only a variant of the accepted type; any other leaves the target.
template <typename Target>
class AbstractVariantDataHandler : public IVariantDataHandler
{
public:
    AbstractVariantDataHandler(QVariant::Type accepted, Target* target)
        : m_accepted(accepted)
        , m_target(target)
    {
    }

    void handle(const QVariant& input) override
    {
        if (input.type() == m_accepted)
            convert(input);
    }

protected:
    virtual void convert(const QVariant& input) = 0;
    Target* target() const { return m_target; }

private:
    QVariant::Type m_accepted;
    Target* m_target;
};

} // namespace Common::DataHandlers
