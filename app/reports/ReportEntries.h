#pragma once

#include <QSet>
#include <QString>

#include <functional>

namespace Common {
class IRunContextHandler;
}

namespace Common::PDF {
class PDFSetupWidgetLess;
}

// Entries that the gauge and the stand report share.
namespace Ryn::ReportEntries {

// The ids of the eight text values (author ... footer), the same in both reports.
constexpr int kTextValueCount = 8;

// A column header: "%1 [%2]" of the translated column word and its unit.
QString columnHeader(const QString& word, const QString& unit);

// Adds a text entry for each printed text value: its report name, its
// translated name and its text from the handler.
void addPrintedTexts(Common::PDF::PDFSetupWidgetLess& setup, const QSet<int>& printed,
                     const Common::IRunContextHandler& handler,
                     const std::function<QString(int)>& translatedName);

} // namespace Ryn::ReportEntries
