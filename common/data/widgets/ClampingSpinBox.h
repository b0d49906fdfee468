#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QValidator>

#include <optional>
#include <type_traits>

namespace Common {

// A spin box (QSpinBox or QDoubleSpinBox) that limits a number typed outside
// its range to that range. Qt's own box refuses the keystroke that leaves the
// range, so "450" typed into a box up to 300 reads 45, and a number below the
// minimum is dropped for the last value: both a number the user never asked
// for. Here such a number stays as typed until the editing ends (Enter, the
// focus leaving), which gives the nearest end of the range.
template <typename Base>
class ClampingSpinBox : public Base
{
    static_assert(std::is_same<Base, QSpinBox>::value || std::is_same<Base, QDoubleSpinBox>::value,
                  "a whole-number or a decimal spin box");

public:
    using Value = std::conditional_t<std::is_same<Base, QSpinBox>::value, int, double>;

    using Base::Base;

protected:
    QValidator::State validate(QString& input, int& pos) const override
    {
        const QValidator::State state = Base::validate(input, pos);
        if (state != QValidator::Invalid)
            return state;
        return nearestInRange(input) ? QValidator::Intermediate : state;
    }

    void fixup(QString& input) const override
    {
        Base::fixup(input);
        if (const std::optional<Value> nearest = nearestInRange(input))
            input = Base::prefix() + Base::textFromValue(*nearest) + Base::suffix();
    }

private:
    // The end of the range nearest to the number typed, when it is a number
    // outside the range.
    std::optional<Value> nearestInRange(const QString& input) const
    {
        QString number = input;
        if (!Base::prefix().isEmpty() && number.startsWith(Base::prefix()))
            number.remove(0, Base::prefix().size());
        if (!Base::suffix().isEmpty() && number.endsWith(Base::suffix()))
            number.chop(Base::suffix().size());
        number = number.trimmed();
        bool ok = false;
        double typed = 0.0;
        if constexpr (std::is_same<Base, QSpinBox>::value)
            typed = double(Base::locale().toLongLong(number, &ok));
        else
            typed = Base::locale().toDouble(number, &ok);
        if (!ok || (typed >= Base::minimum() && typed <= Base::maximum()))
            return std::nullopt;
        return typed < Base::minimum() ? Base::minimum() : Base::maximum();
    }
};

// For forms: uic names a class, not a template.
using ClampingDoubleSpinBox = ClampingSpinBox<QDoubleSpinBox>;
using ClampingIntSpinBox = ClampingSpinBox<QSpinBox>;

} // namespace Common
