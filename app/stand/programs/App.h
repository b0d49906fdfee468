#pragma once

#include <QString>
#include <QMetaType>

#include <functional>

// The stand's programs, in the order in which they are shown and iterated,
// followed by manual operation and the value of anything unreadable.
enum class App : quint32 {
    Peak = 0,
    Cycle = 1,
    Step = 2,
    Advanced = 3,
    Manual = 4,
    Unknown = 5,
};

namespace Ryn::Stand {

bool isStepApp(App app);
bool isProfileApp(App app);

// 0..3 name a program; every other number means manual operation.
App appFromProfileIndex(qint32 index);
App appFromIndex(qint32 index);

// The document texts of the programs; never translated.
QString appToJsonText(App app);
App appFromJsonText(const QString& text);

QString appDisplayName(App app);

// Calls `fn` with Peak, Cycle, Step and Advanced, in that order.
void forEachApp(const std::function<void(App)>& fn);

} // namespace Ryn::Stand

Q_DECLARE_METATYPE(App)
