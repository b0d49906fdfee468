#pragma once

#include <QObject>

class QAbstractItemView;

namespace Common {

// Keeps a table view at its last row while rows arrive, unless the user has
// scrolled away from the bottom; following resumes once the bar is back there.
class TableViewBottomScrollHandler : public QObject
{
    Q_OBJECT
public:
    TableViewBottomScrollHandler(QAbstractItemView *view, QObject *parent = nullptr);

    void scrollToBottomIfFollowing();

public slots:
    void onScrollBarChanged();

private:
    QAbstractItemView *m_view;
    bool m_follow = true;
};

} // namespace Common
