#pragma once

#include "app/measurement/stand/IAppControls.h"

#include <QWidget>

class QGridLayout;
class QLabel;

// The sending interval (4 to 10000 ms) and the profile choice of the stand
// view; the profile row starts hidden and disabled.
class AppControls : public QWidget, public Ryn::IAppControls
{
    Q_OBJECT
public:
    static constexpr int kMinInterval = 4;
    static constexpr int kMaxInterval = 10000;
    static constexpr int kDefaultInterval = 250;

    explicit AppControls(QWidget* parent = nullptr);

    QComboBox* profileBox() override { return m_profileBox; }
    QSpinBox* intervalBox() override { return m_intervalBox; }
    void setProfileVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QGridLayout* m_layout;
    QLabel* m_intervalLabel;
    QSpinBox* m_intervalBox;
    QLabel* m_intervalUnitLabel;
    QLabel* m_profileLabel;
    QComboBox* m_profileBox;
};
