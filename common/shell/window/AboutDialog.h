#pragma once

#include <QDialog>

class Ui_AboutDialog;

namespace Common {

class TranslatedText;

// Name, version, the application's description and the libraries the
// program is built on, beside the logo.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    AboutDialog(const TranslatedText& description, QWidget* parent = nullptr);
    ~AboutDialog() override;

    // The rich text of the info label, in the current language.
    static QString infoText(const QString& description);

private slots:
    void onOkClicked();

private:
    Ui_AboutDialog* m_ui;
};

} // namespace Common
