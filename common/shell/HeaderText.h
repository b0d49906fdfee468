#pragma once

class QAbstractItemModel;
class QString;

namespace Common {

// Sets the display text of one horizontal header section.
void setHorizontalHeaderText(QAbstractItemModel* model, int section, const QString& text);

} // namespace Common
