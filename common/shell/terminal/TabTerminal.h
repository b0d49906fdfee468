#pragma once

#include "common/data/filters/FilterWidget.h"
#include "common/shell/tabs/AbstractGuiTab.h"

#include <QList>
#include <QStringList>

class GuiIconAction;
class KivoCommandWidget;
class KivoContextMenu;
class TabTerminalTrProvider;
class Ui_TabTerminal;

namespace Common {

class ILogWidgetManager;
class IMessageBoxesTerminal;

// The terminal page: the communication log with its filter bar on the left,
// the command rows on the right. The rows are kept in the settings from one
// run to the next; one extra row at the bottom is never kept.
class TabTerminal : public AbstractGuiTab
{
    Q_OBJECT
public:
    static constexpr const char* kSettingsGroup = "TERMINAL_COMMANDS";

    enum Action { AutoCheck, FormatCrLf, Reset, Filter, Columns, SaveFormatted, SaveRaw, Clear };

    TabTerminal(const TabTerminalTrProvider& provider, IMessageBoxesTerminal& boxes, bool autoCheck,
                const QStringList& defaultCommands, KivoContextMenu* menu,
                QWidget* parent = nullptr);
    ~TabTerminal() override;

    void retranslate() override;
    void setLogWidgetManager(ILogWidgetManager* manager);

    const QList<KivoCommandWidget*>& commandRows() const { return m_rows; }
    Filters::FilterWidget& filterWidget() { return m_filterWidget; }
    Ui_TabTerminal* form() const { return m_ui; }
    GuiIconAction* action(Action which) const { return m_actions.value(which); }

signals:
    void sendString(QString str);
    void checkConnection(bool check);

public slots:
    void setDefault();
    void changeFormatMode(bool state);
    void clearLogs();
    void setupMenu();
    void sendLogs();
    void onSaveRawClicked();
    void onSaveClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void restoreRows();
    void storeRows() const;
    void copySelection() const;

    IMessageBoxesTerminal& m_boxes;
    ILogWidgetManager* m_logManager = nullptr;
    Filters::FilterWidget m_filterWidget;
    QList<GuiIconAction*> m_actions;
    Ui_TabTerminal* m_ui;
    QList<KivoCommandWidget*> m_rows;
    QStringList m_defaultCommands;
};

} // namespace Common
