#include "app/measurement/stand/AppControls.h"

#include "common/data/widgets/ClampingSpinBox.h"
#include "common/data/widgets/ElidedComboBox.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

constexpr int kWidth = 299;
constexpr int kHeight = 154;
constexpr int kMaxWidth = 300;

} // namespace

AppControls::AppControls(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
    , m_intervalLabel(new QLabel(this))
    // A typed interval goes to a streaming stand: one beyond the range is
    // limited to it, not cut to another number by a refused keystroke.
    , m_intervalBox(new Common::ClampingIntSpinBox(this))
    , m_intervalUnitLabel(new QLabel(this))
    , m_profileLabel(new QLabel(this))
    // The stand's profile names are as long as the stand allows: the box
    // stays within its column and shows the chosen one elided.
    , m_profileBox(new Common::ElidedComboBox(this))
{
    setObjectName(QStringLiteral("AppControls"));
    resize(kWidth, kHeight);
    setMaximumWidth(kMaxWidth);
    setAutoFillBackground(false);
    m_layout->setObjectName(QStringLiteral("gridLayout"));
    QMargins margins = m_layout->contentsMargins();
    margins.setBottom(0);
    m_layout->setContentsMargins(margins);

    m_intervalLabel->setObjectName(QStringLiteral("intervalLabel"));
    m_intervalBox->setObjectName(QStringLiteral("intervalBox"));
    m_intervalBox->setRange(kMinInterval, kMaxInterval);
    m_intervalBox->setValue(kDefaultInterval);
    m_intervalBox->setKeyboardTracking(false);
    m_intervalUnitLabel->setObjectName(QStringLiteral("intervalUnitLabel"));
    m_profileLabel->setObjectName(QStringLiteral("profileLabel"));
    m_profileLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_profileBox->setObjectName(QStringLiteral("profileBox"));

    m_layout->addWidget(m_intervalLabel, 0, 0);
    m_layout->addWidget(m_intervalBox, 0, 1);
    m_layout->addWidget(m_intervalUnitLabel, 0, 2);
    m_layout->addWidget(m_profileLabel, 1, 0);
    m_layout->addWidget(m_profileBox, 1, 1);
    retranslateUi();

    m_profileBox->setEnabled(false);
    setProfileVisible(false);
}

void AppControls::setProfileVisible(bool visible)
{
    m_profileLabel->setVisible(visible);
    m_profileBox->setVisible(visible);
}

void AppControls::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void AppControls::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_intervalLabel->setText(tr("Interval: "));
    m_intervalUnitLabel->setText(tr("ms"));
    m_profileLabel->setText(tr("Profile:"));
}

#include "moc_AppControls.cpp"
