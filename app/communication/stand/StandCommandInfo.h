#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>

#include <variant>

namespace Ryn::Communication {

// Arguments of a parameterised stand command. Profile and step numbers count
// from 1, as the stand writes them. A command uses either the sending pair
// (interval, flag) or the position pair (position, speed); setting one pair
// clears the other, and the pair not set reads as zero.
struct StandCommandInfo
{
    qint32 app = 0;
    bool hasApp = false;
    qint32 profile = 1;
    qint32 step = 1;
    QList<QByteArray> parameters;

    // Indexes counted from 0.
    qint32 profileIndex() const { return profile - 1; }
    qint32 stepIndex() const { return step - 1; }

    void setSendingConfig(quint32 interval, bool sendingFlag);
    quint32 interval() const;
    bool sendingFlag() const;

    void setPosition(double position, double speed);
    double position() const;
    double speed() const;

private:
    struct SendingPair
    {
        quint32 interval;
        bool sendingFlag;
    };
    struct PositionPair
    {
        double position;
        double speed;
    };
    // Value-initialised: interval 0, flag clear.
    std::variant<SendingPair, PositionPair> m_pair{SendingPair{0, false}};
};

} // namespace Ryn::Communication

Q_DECLARE_METATYPE(Ryn::Communication::StandCommandInfo)
