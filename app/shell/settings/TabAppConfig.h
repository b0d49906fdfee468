#pragma once

#include "common/shell/tabs/AbstractGuiTab.h"

class ITranslationProvider;
class QLabel;
class QPushButton;

namespace Common::KivoModel {
class KivoModelView;
}

namespace Ryn {

class ITabAppConfigController;

// The application settings page: the CSV settings table, its warning and
// "Save application settings". The controller fills and stores them.
class TabAppConfig : public Common::AbstractGuiTab
{
    Q_OBJECT
public:
    static constexpr int kTitleKey = 0;
    static constexpr const char* kTabIcon = ":/icons/settings-gear-icon.svg";

    TabAppConfig(const ITranslationProvider& texts, ITabAppConfigController& controller,
                 QWidget* parent = nullptr);

    void retranslate() override;

private slots:
    void onSaveAppSettingsClicked();

private:
    Common::KivoModel::KivoModelView* m_csvSettings;
    QLabel* m_labelCsvMessage;
    QPushButton* m_saveAppButton;
    ITabAppConfigController& m_controller;
};

} // namespace Ryn
