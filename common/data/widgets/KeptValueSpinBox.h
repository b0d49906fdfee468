#pragma once

#include "common/data/widgets/KeptFieldValue.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QVariant>

#include <type_traits>

namespace Common {

// A spin box (QSpinBox or QDoubleSpinBox) that shows and answers a value it
// was given but cannot take, until the user changes the field: typing, a step
// or a new value drops it. The text and the steps start from the kept value.
template <typename Base>
class KeptValueSpinBox : public Base
{
    static_assert(std::is_same<Base, QSpinBox>::value || std::is_same<Base, QDoubleSpinBox>::value,
                  "a whole-number or a decimal spin box");

public:
    using Value = std::conditional_t<std::is_same<Base, QSpinBox>::value, int, double>;

    explicit KeptValueSpinBox(QWidget* parent = nullptr)
        : Base(parent)
        , m_kept(this)
    {
        QObject::connect(Base::lineEdit(), &QLineEdit::textEdited, this, [this] { releaseKept(); });
    }

    bool holdsKeptValue() const { return m_kept.isKept(); }

protected:
    // The kept value, else the field's own.
    double keptOrValue() const { return m_kept.valueOr(Base::value()); }

    // Sets the field to `given`; what it cannot take as given is kept.
    void setKeptValue(const QVariant& given)
    {
        m_kept.release();
        Base::setValue(given.value<Value>());
        // Shown again: the kept text replaces the rounded or bounded one.
        if (m_kept.offer(given.toDouble(), Base::value(), Base::minimum(), Base::maximum()))
            Base::setValue(Base::value());
    }

    // The field's own value from now on.
    void dropKeptValue()
    {
        if (m_kept.release())
            Base::setValue(Base::value());
    }

    QString textFromValue(Value value) const override
    {
        return m_kept.isKept() && value == Base::value() ? m_kept.text()
                                                         : Base::textFromValue(value);
    }

    void stepBy(int steps) override
    {
        if (!m_kept.isKept()) {
            Base::stepBy(steps);
            return;
        }
        const Value target = Value(m_kept.stepTarget(steps, decimalCount()));
        const Value before = Base::value();
        m_kept.release();
        Base::setValue(target);
        // The field's own value may not change, but the kept value went.
        if (Base::value() == before)
            emit Base::valueChanged(before);
    }

    QAbstractSpinBox::StepEnabled stepEnabled() const override
    {
        return m_kept.isKept() ? m_kept.stepsEnabled() : Base::stepEnabled();
    }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            m_kept.retranslate();
        Base::changeEvent(event);
    }

private:
    int decimalCount() const
    {
        if constexpr (std::is_same<Base, QDoubleSpinBox>::value)
            return Base::decimals();
        else
            return 0;
    }

    void releaseKept()
    {
        if (m_kept.release())
            emit Base::valueChanged(Base::value());
    }

    KeptFieldValue m_kept;
};

} // namespace Common
