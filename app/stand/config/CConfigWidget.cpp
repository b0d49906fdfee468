#include "app/stand/config/CConfigWidget.h"

#include "app/stand/config/EditorScrollArea.h"
#include "app/stand/config/IConfigWidgetController.h"
#include "app/stand/programs/boxes/ProfileBoxNamesHandler.h"
#include "app/stand/programs/boxes/ProfileBoxWrapper.h"
#include "common/data/widgets/TabStops.h"
#include "common/data/widgets/WheelOnlyWhenFocused.h"
#include "common/shell/style/StyleSheet.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* namedLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QFrame* line(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// A scroll area makes a content whose layout has heights for widths as tall
// as it would like to be, so a step editor's own list would scroll inside a
// scrolling page. Without them the content is as tall as the page or its
// minimum, whichever is more.
class NoHeightForWidthLayout : public QVBoxLayout
{
public:
    using QVBoxLayout::QVBoxLayout;
    bool hasHeightForWidth() const override { return false; }
};

// The widget an editor is put into: it scrolls when the editor is taller (the
// Cycle form) or wider than its column, rather than growing the window.
QWidget* scrolledEditorHolder(QVBoxLayout* layout, QWidget* parent)
{
    auto* holder = new QWidget;
    auto* holderLayout = new NoHeightForWidthLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    layout->insertWidget(CConfigWidget::kEditorIndex, new EditorScrollArea(holder, parent), 1);
    return holder;
}

} // namespace

CConfigWidget::CConfigWidget(Ryn::IConfigWidgetController& controller, QWidget* parent)
    : QWidget(parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("CConfigWidget"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    // Workspace area: title row, a line, then the editor.
    m_workspaceProfileLayout = new QVBoxLayout;
    m_workspaceProfileLayout->setObjectName(QStringLiteral("workspaceProfileLayout"));
    auto* workspaceTop = new QHBoxLayout;
    workspaceTop->setObjectName(QStringLiteral("horizontalLayout_12"));
    m_workspaceTitle = namedLabel("label_2", this);
    m_toDevButton = new QToolButton(this);
    m_toDevButton->setObjectName(QStringLiteral("toDevButton"));
    workspaceTop->addWidget(m_workspaceTitle);
    workspaceTop->addStretch(1);
    workspaceTop->addWidget(m_toDevButton);
    m_workspaceProfileLayout->addLayout(workspaceTop);
    m_workspaceProfileLayout->addWidget(line(this));

    // Device area, in a frame: title row, profile row, then the editor.
    auto* deviceFrame = new QFrame(this);
    deviceFrame->setObjectName(QStringLiteral("verticalFrame_3"));
    auto* frameLayout = new QVBoxLayout(deviceFrame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_deviceProfileLayout = new QVBoxLayout;
    m_deviceProfileLayout->setObjectName(QStringLiteral("deviceProfileLayout"));
    auto* deviceTop = new QHBoxLayout;
    deviceTop->setObjectName(QStringLiteral("DeviceTopLayout"));
    m_toWorkspaceButton = new QToolButton(deviceFrame);
    m_toWorkspaceButton->setObjectName(QStringLiteral("toWorkspaceButton"));
    m_deviceTitle = namedLabel("label_3", deviceFrame);
    deviceTop->addWidget(m_toWorkspaceButton);
    deviceTop->addWidget(m_deviceTitle);
    deviceTop->addStretch(1);
    auto* profileRow = new QHBoxLayout;
    profileRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    m_profilesLabel = namedLabel("label_4", deviceFrame);
    m_standLabel = namedLabel("label_5", deviceFrame);
    m_appLabel = namedLabel("appLabel", deviceFrame);
    m_profileBox = new QComboBox(deviceFrame);
    m_profileBox->setObjectName(QStringLiteral("profileBox"));
    profileRow->addWidget(m_profilesLabel);
    profileRow->addWidget(m_standLabel);
    profileRow->addWidget(m_appLabel);
    profileRow->addStretch(1);
    // The profile box under its titles, where a whole profile name fits
    // beside no title in any language.
    auto* profileArea = new QVBoxLayout;
    profileArea->addLayout(profileRow);
    profileArea->addWidget(m_profileBox);
    m_deviceProfileLayout->addLayout(deviceTop);
    m_deviceProfileLayout->addLayout(profileArea);
    frameLayout->addLayout(m_deviceProfileLayout);
    m_workspaceHolder = scrolledEditorHolder(m_workspaceProfileLayout, this);
    m_deviceHolder = scrolledEditorHolder(m_deviceProfileLayout, deviceFrame);

    // The titles wrap rather than widen the page past the window's default size.
    for (QLabel* title : {m_workspaceTitle, m_deviceTitle, m_profilesLabel})
        title->setWordWrap(true);
    // No stretch factors: a stretched column gets its share of the page, not
    // the width its editor asks for, so the wider editor would scroll sideways
    // while the other column has room to spare. Each column gets what its
    // editor asks for and the two share the rest.
    grid->addLayout(m_workspaceProfileLayout, 0, 0);
    grid->addWidget(deviceFrame, 0, 1);
    retranslateUi();

    m_controller.setConfigWidget(this);
    m_profileBox->setEnabled(false);
    // Each profile chosen is read from the stand.
    new Common::WheelOnlyWhenFocused(m_profileBox);
    connect(m_profileBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { m_controller.downloadProfile(index); });
    connect(m_toWorkspaceButton, &QToolButton::clicked, this,
            [this] { m_controller.importProfileToWorkspace(); });
    connect(m_toDevButton, &QToolButton::clicked, this, [this] { m_controller.uploadProfile(); });
    const QString green = QString::fromUtf8(Common::styleSheet(Common::ButtonGreen));
    m_toDevButton->setStyleSheet(green);
    m_toWorkspaceButton->setStyleSheet(green);
    orderTabStops();
}

void CConfigWidget::orderTabStops()
{
    // Editors come after the form and their step rows whenever the user adds
    // one, and an editor builds its fields in an order of its own: left as
    // built, Tab would visit them out of the screen's order, the fields after
    // the rest of the window.
    QList<QWidget*> parts{m_toDevButton};
    parts << Common::stopsInScreenOrder(m_workspaceHolder) << m_toWorkspaceButton << m_profileBox
          << Common::stopsInScreenOrder(m_deviceHolder);
    Common::chainTabStops(parts);
}

bool CConfigWidget::focusNextPrevChild(bool next)
{
    orderTabStops();
    return QWidget::focusNextPrevChild(next);
}

void CConfigWidget::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_workspaceTitle->setText(tr("Profile Setup and Configuration:"));
    m_toDevButton->setText(tr("Upload and Save >"));
    m_toDevButton->setToolTip(tr("Export profile from workspace to device"));
    m_deviceTitle->setText(tr("Profile Parameters"));
    m_toWorkspaceButton->setText(tr("< Download and Edit"));
    m_toWorkspaceButton->setToolTip(tr("Import profile from device to workspace"));
    m_profilesLabel->setText(tr("Test Stand Profiles:"));
    m_standLabel->setText(tr("Stand > "));
    m_appLabel->setText(tr("Peak > "));
}

int CConfigWidget::selectedProfile() const
{
    return m_profileBox->currentIndex();
}

void CConfigWidget::setProfileBoxEnabled(bool enabled)
{
    m_profileBox->setEnabled(enabled);
}

bool CConfigWidget::isVisible() const
{
    return QWidget::isVisible();
}

void CConfigWidget::setAppTitle(const QString& title)
{
    m_appLabel->setText(title);
}

QString CConfigWidget::appLabelText() const
{
    return m_appLabel->text();
}

void CConfigWidget::install(QWidget* holder, QPointer<QWidget>& installed, QWidget* widget)
{
    auto* layout = static_cast<QVBoxLayout*>(holder->layout());
    if (!widget) {
        if (installed)
            layout->removeWidget(installed);
        installed = nullptr;
        return;
    }
    installed = widget;
    layout->insertWidget(0, widget, 1);
}

void CConfigWidget::setWorkspaceWidget(QWidget* widget)
{
    install(m_workspaceHolder, m_workspaceWidget, widget);
    orderTabStops();
}

void CConfigWidget::setDeviceWidget(QWidget* widget)
{
    install(m_deviceHolder, m_deviceWidget, widget);
    orderTabStops();
}

void CConfigWidget::setProfileNames(const QStringList& names)
{
    // The controller reads the chosen profile itself once the names are in.
    const QSignalBlocker blocker(m_profileBox);
    Ryn::ProfileBoxWrapper wrapper(m_profileBox);
    Ryn::ProfileBoxNamesHandler(&wrapper).setNames(names);
}

void CConfigWidget::clearProfileBox()
{
    m_profileBox->clear();
}

void CConfigWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        m_controller.retranslate();
        Ryn::ProfileBoxWrapper wrapper(m_profileBox);
        Ryn::ProfileBoxNamesHandler(&wrapper).retranslateNames();
    }
    QWidget::changeEvent(event);
}

void CConfigWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    orderTabStops();
    m_controller.refreshDeviceProfiles();
}

#include "moc_CConfigWidget.cpp"
