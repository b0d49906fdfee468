/*
 * Declares the class that gives Gadget.cpp's tr() texts their Fixture::Gadget context.
 */
#pragma once

#include <QObject>

namespace Fixture {

class Gadget : public QObject
{
    Q_OBJECT
public:
    QString title() const;
};

} // namespace Fixture
