#include <QCoreApplication>

// The scanner skips a text whose context it cannot read.
QString hiddenText()
{
    const char* context = "Fixture::Gadget";
    return QCoreApplication::translate(context, "Hidden text");
}
