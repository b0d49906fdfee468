/*
 * Relays a spin box that may be swapped or absent: setBox() drops the old box's connection before
 * making the new one, so listeners stay connected to the wrapper itself.
 */
#include "app/measurement/stand/manual/IntervalBoxWrapper.h"

#include <QSpinBox>

namespace Ryn::Stand {

void IntervalBoxWrapper::setBox(QSpinBox* box)
{
    if (m_box)
        disconnect(m_box, nullptr, this, nullptr);
    m_box = box;
    if (m_box)
        connect(m_box, qOverload<int>(&QSpinBox::valueChanged), this,
                &IntervalBoxWrapper::valueChanged);
}

int IntervalBoxWrapper::value() const
{
    return m_box ? m_box->value() : 0;
}

void IntervalBoxWrapper::setEnabled(bool enabled)
{
    if (m_box)
        m_box->setEnabled(enabled);
}

} // namespace Ryn::Stand

#include "moc_IntervalBoxWrapper.cpp"
