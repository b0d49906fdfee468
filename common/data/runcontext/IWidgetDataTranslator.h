#pragma once

namespace Common::Widgets {

class ItemGrid;

// Moves data between its owner and a dialog's rows.
class IWidgetDataTranslator
{
public:
    virtual ~IWidgetDataTranslator() = default;
    virtual void setRows(ItemGrid& rows) = 0;
    // Makes the rows and writes the data into them.
    virtual void build() = 0;
    // Reads the rows back.
    virtual void fetch() = 0;
};

} // namespace Common::Widgets
