#include "app/stand/editors/AggregatedProfileWidget.h"

#include "app/communication/codec/IStandInfoGetter.h"
#include "app/stand/editors/ProfileWidget.h"

#include <QHBoxLayout>

namespace Ryn::Stand {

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
}

void AggregatedProfileWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit widgetShowed();
}

void AggregatedProfileWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit widgetHid();
}

} // namespace Ryn::Stand

#include "moc_AggregatedProfileWidget.cpp"
