#pragma once

#include <QStringList>

namespace Common::RunContext {

// "PDF", then the translated "Parameter" and "Value".
QStringList pdfTableHeaders();

} // namespace Common::RunContext
