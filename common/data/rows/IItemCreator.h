/*
 * Interface for making a row of widgets from an editor kind and finding its label and setting
 * cells by column.
 */
#pragma once

#include "common/data/rows/Item.h"

namespace Common::Widgets {

// Editor kinds of a setting row.
enum EditorKind : unsigned {
    TextEditor = 0,
    TimeEditor = 1,
    DateEditor = 2,
    // Shows a line edit that takes and gives no value.
    NoValueEditor = 4,
};

class IItemCreator
{
public:
    virtual ~IItemCreator() = default;
    virtual Item createRow(unsigned editorKind) = 0;
    virtual int labelColumn() const = 0;
    virtual int widgetColumn() const = 0;
};

} // namespace Common::Widgets
