#pragma once

#include "common/data/rows/CheckableItemCreator.h"
#include "common/data/runcontext/IWidgetDataTranslator.h"

#include <QMap>

namespace Common {
class IRunContextHandler;
}

namespace Common::Widgets {
class SettingWidget;
}

class QCheckBox;

namespace Common::RunContext {

class ICheckedValuesHandler;
class IPdfTranslatorInfo;

// Between a run context and the setup dialog: a header row, then per value a
// print check box, its name and its editor.
class PdfContextTranslator : public Widgets::IWidgetDataTranslator
{
public:
    PdfContextTranslator(const IPdfTranslatorInfo& info, IRunContextHandler& handler,
                         ICheckedValuesHandler& checked);

    void setRows(Widgets::ItemGrid& rows) override;
    void build() override;
    void fetch() override;

private:
    QCheckBox* checkBox(int id) const;
    Widgets::SettingWidget* setting(int id) const;

    Widgets::ItemGrid* m_rows = nullptr;
    Widgets::CheckableItemCreator m_creator{1};
    ICheckedValuesHandler& m_checked;
    IRunContextHandler& m_handler;
    const IPdfTranslatorInfo& m_info;
    QMap<int, int> m_rowOfId;
};

} // namespace Common::RunContext
