#pragma once

class QTableView;

namespace Common::KivoModel {

// The look and editing behaviour both settings-table views share: hidden,
// bounded headers with 20-pixel rows, and one press opening a cell's editor.
void setUpKivoView(QTableView* view);

} // namespace Common::KivoModel
