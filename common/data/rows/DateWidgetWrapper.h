#pragma once

#include "common/data/rows/WidgetWrapper.h"

namespace Common::Widgets {

// The value of a date edit's date; a variant of another type is ignored, and a missing
// editor or one of another class gives an invalid variant.
class DateWidgetWrapper : public WidgetWrapper
{
    Q_OBJECT
public:
    using WidgetWrapper::WidgetWrapper;

    void setValue(const QVariant& value) override;
    QVariant value() const override;
};

} // namespace Common::Widgets
