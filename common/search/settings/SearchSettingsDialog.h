#pragma once

#include <QDialog>

#include <memory>

namespace Common {

class BaudRateSettings;
class IMessageBoxesSearch;
class SearchModeSettings;

namespace Ui {
class SearchSettingsDialog;
}

// Lets the user pick the search's baud rates and, where the application
// allows the network search, its modes. Save refuses an empty choice.
class SearchSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    SearchSettingsDialog(IMessageBoxesSearch& messages, BaudRateSettings& bauds,
                         SearchModeSettings& modes, bool showModes, QWidget* parent = nullptr);
    ~SearchSettingsDialog() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void fill();
    // Saves and returns true, or says what is missing and returns false.
    bool apply();
    void onSave();

    std::unique_ptr<Ui::SearchSettingsDialog> m_ui;
    IMessageBoxesSearch& m_messages;
    BaudRateSettings& m_bauds;
    SearchModeSettings& m_modes;
    QVector<int> m_offered;
};

} // namespace Common
