#pragma once

#include "app/stand/editors/IAppModelSettable.h"
#include "app/stand/editors/ProfileWidgetsAccumulated.h"

#include <QWidget>

class QHBoxLayout;

namespace Ryn {
class IStandInfoGetter;
}

namespace Ryn::Stand {

// The stand view's profile panel: one editor per program, one shown.
class AggregatedProfileWidget : public QWidget, public IAppModelSettable
{
    Q_OBJECT
public:
    AggregatedProfileWidget(const IStandInfoGetter& standInfo, bool editable,
                            QWidget* parent = nullptr);
    ~AggregatedProfileWidget() override;

    // New editors with the limits of the stand connected now.
    void reset();
    // Manual and Unknown change nothing.
    void showApp(App app);
    void setAppModel(const IAppModelUnion& model) override;
    ProfileWidget* widget(App app) const { return m_widgets.widget(app); }

signals:
    void widgetShowed();
    void widgetHid();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const IStandInfoGetter& m_standInfo;
    bool m_editable;
    ProfileWidgetsAccumulated m_widgets;
    QHBoxLayout* m_layout;
};

} // namespace Ryn::Stand
