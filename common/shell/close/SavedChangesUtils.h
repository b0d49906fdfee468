#pragma once

#include <QObject>

namespace Common {

class ISavedFlag;

// Follows a data source's signals into its saved flag.
class SavedChangesUtils : public QObject
{
    Q_OBJECT
public:
    explicit SavedChangesUtils(ISavedFlag& flag);

public slots:
    void onDataChanged();
    void onDataSaved();
    void onDataLoaded();

private:
    ISavedFlag& m_flag;
};

} // namespace Common
