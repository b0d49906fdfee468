#pragma once

#include <QObject>
#include <QVariant>

// The field interface of the parameter forms: a form reads and writes every
// field as a QVariant without knowing its widget, broadcasts information to
// all fields and lifts their limits at once; each field reports its own
// changes through sendInfo.
class GetSetInterface : public QObject
{
    Q_OBJECT
public:
    // Sent by a field whose value changed; the value is the new value.
    static constexpr int kValueChanged = 3;
    // Received by a field; the value is an index (the stand forms send the
    // unit system this way).
    static constexpr int kIndexInfo = 1;

    GetSetInterface() = default;

    virtual QVariant getValue() const;
    virtual void setValue(const QVariant& value);
    virtual void applyInfo(int type, const QVariant& value);
    virtual void removeLimits();
    // A value kept as it was given (one the field cannot take) gives way to
    // the one the field shows for it: for values the program made up.
    virtual void takeShownValue();

signals:
    void sendInfo(int type, QVariant value);
};
