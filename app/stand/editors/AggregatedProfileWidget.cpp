#include "app/stand/editors/AggregatedProfileWidget.h"

#include "app/communication/codec/IStandInfoGetter.h"
#include "app/stand/editors/ProfileWidget.h"
#include "app/stand/editors/StepsScrollWidget.h"

#include <QFormLayout>
#include <QHBoxLayout>

namespace Ryn::Stand {

namespace {

// The read-only panel is narrow (the stand view keeps it at 300 px): each
// name stands above its value, so no value or unit is squeezed, in Polish too.
// Its step lists show every step, down the page that scrolls around them,
// rather than one step at a time in a box of their own.
void putProfileNamesAboveValues(QWidget& panel)
{
    for (QFormLayout* form : panel.findChildren<QFormLayout*>())
        form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    for (StepsScrollWidget* steps : panel.findChildren<StepsScrollWidget*>())
        steps->setWholeHeight(true);
}

} // namespace

AggregatedProfileWidget::AggregatedProfileWidget(const IStandInfoGetter& standInfo,
                                                 bool editable, QWidget* parent)
    : QWidget(parent)
    , m_standInfo(standInfo)
    , m_editable(editable)
    , m_layout(new QHBoxLayout(this))
{
    reset();
}

AggregatedProfileWidget::~AggregatedProfileWidget() = default;

void AggregatedProfileWidget::reset()
{
    m_widgets.create(m_standInfo.standInfo(), m_editable);
    forEachApp([this](App app) { m_layout->addWidget(m_widgets.widget(app)); });
    if (!m_editable)
        putProfileNamesAboveValues(*this);
}

void AggregatedProfileWidget::showApp(App app)
{
    if (!isProfileApp(app))
        return;
    m_widgets.show(app);
}

void AggregatedProfileWidget::setAppModel(const IAppModelUnion& model)
{
    if (ProfileWidget* editor = m_widgets.widget(model.currentApp()))
        editor->setAppModel(model);
    // A program with more steps brings new step forms.
    if (!m_editable)
        putProfileNamesAboveValues(*this);
}

void AggregatedProfileWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_editable)
        putProfileNamesAboveValues(*this);
    emit widgetShowed();
}

void AggregatedProfileWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit widgetHid();
}

} // namespace Ryn::Stand

#include "moc_AggregatedProfileWidget.cpp"
