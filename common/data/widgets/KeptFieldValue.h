#pragma once

#include <QAbstractSpinBox>
#include <QString>

#include <optional>

namespace Common {

// A value a number field was given but cannot take as it is: finer than the
// field's steps or outside its range, as a device may hold it. The field
// shows it and answers it as given until the user changes the field, so a
// form never shows one value while it sends another. A value outside the
// range says so in the field's tool tip.
class KeptFieldValue
{
public:
    explicit KeptFieldValue(QAbstractSpinBox* field);

    // The field was given `given` and took `taken` within [minimum, maximum]:
    // keeps `given` when the two differ, drops any earlier one otherwise.
    // True when a value is kept.
    bool offer(double given, double taken, double minimum, double maximum);
    bool isKept() const { return m_value.has_value(); }
    // The kept value, else the one the field took.
    double valueOr(double taken) const { return m_value.value_or(taken); }
    // The kept value in the field's locale, as given: no decimal added or lost.
    QString text() const;
    // The user changed the field: nothing is kept from now on. True when
    // something was.
    bool release();
    // A step from the kept value goes to the next value the field takes in
    // its direction, within the range: up from 2.5 s to 3 s, down from 5 %
    // to the largest 2.50 %; none goes further out of the range.
    QAbstractSpinBox::StepEnabled stepsEnabled() const;
    double stepTarget(int steps, int decimals) const;
    // The tool tip in the current language.
    void retranslate();

private:
    QAbstractSpinBox* m_field;
    std::optional<double> m_value;
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    bool m_marked = false;
    QString m_ownToolTip;
};

} // namespace Common
