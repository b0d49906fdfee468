/*
 * Integer range editor made of two spin boxes with the same limits. Changes in the boxes go to the
 * base class slots valueChangedL() and valueChangedR(), and the two overrides at the end bring
 * crossed ends together, each by moving a different box. createFilter() reads the operator and
 * both boxes at the moment of the call.
 */
#include "common/data/filters/NNumericIntFilter.h"

#include "common/data/filters/FilterOperators.h"
#include "common/data/filters/Int32Filter.h"
#include "common/data/filters/NFiltersTrProvider.h"

#include <QSpinBox>

#include <limits>

namespace Common {
namespace Filters {

namespace {

// Clamps before narrowing, so 3000000000 becomes 2147483647 instead of some unrelated int.
int toInt(qint64 value)
{
    return int(qBound<qint64>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max()));
}

QSpinBox *makeSpinBox(const char *name, int lower, int upper, int start)
{
    auto *box = new QSpinBox;
    box->setObjectName(name);
    // The range has to come before the value: QSpinBox clamps setValue() to the current range, and
    // its default of 0 to 99 would turn a start of -1000 into 0.
    box->setRange(lower, upper);
    box->setValue(start);
    return box;
}

} // namespace

NNumericIntFilter::NNumericIntFilter(NFiltersTrProvider *provider, qint64 lower, qint64 upper,
                                     QWidget *parent)
    : AbstractNumericFilterWidget(TranslationListGetter(compareOperatorTextIds(false), provider), parent)
    , m_lower(makeSpinBox("lowerValue", toInt(lower), toInt(upper), toInt(lower)))
    , m_upper(makeSpinBox("upperValue", toInt(lower), toInt(upper), toInt(upper)))
{
    provider->setParent(this);
    addValueWidget(m_lower);
    addValueWidget(m_upper);
    setUpperValueWidget(m_upper);
    // QOverload selects the int form of the signal, which Qt 5 also declares with a QString.
    connect(m_lower, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &NNumericIntFilter::valueChangedL);
    connect(m_upper, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &NNumericIntFilter::valueChangedR);
}

IFilter *NNumericIntFilter::createFilter() const
{
    return new Int32Filter(currentOperator(), m_lower->value(), m_upper->value());
}

// Moves the lower end down: 8 and 5 become 5 and 5. Ends already in order stay as they are.
void NNumericIntFilter::limitLowerToUpper()
{
    if (m_lower->value() > m_upper->value())
        m_lower->setValue(m_upper->value());
}

void NNumericIntFilter::raiseUpperToLower()
{
    if (m_lower->value() > m_upper->value())
        m_upper->setValue(m_lower->value());
}

} // namespace Filters
} // namespace Common

#include "moc_NNumericIntFilter.cpp"
