#pragma once

#include "app/communication/tasks/IProfileParser.h"
#include "app/stand/programs/AppModelUnion.h"

#include <QByteArray>
#include <QVector>

#include <array>

namespace Ryn::Stand {

// The stand's stored profiles once read, one slot per program and profile
// index, so they can be shown again without asking the stand.
class ProfilesCache : public Communication::IProfileParser
{
public:
    static constexpr int kProgramCount = 4;

    // Every slot of every program becomes a default, not loaded model.
    void reset(int count);
    int count() const { return m_count; }

    bool isProfileLoaded(App app, int index) const;
    // A default union outside the slots.
    AppModelUnion profile(App app, int index) const;
    void setProfileLoaded(App app, int index, bool loaded);

    // A failed parse marks the slot not loaded and keeps its old model.
    bool parseProfile(App app, quint32 profileIndex, const QList<QByteArray>& fields,
                      const QList<QByteArray>& steps) override;

private:
    bool hasSlot(App app, int index) const;

    std::array<QVector<AppModelUnion>, kProgramCount> m_models;
    std::array<QByteArray, kProgramCount> m_loaded;
    int m_count = 0;
};

} // namespace Ryn::Stand
