/*
 * Sample source for the coverage scan: tr() texts of a class beside a marked table read under a
 * literal QObject context.
 */
#include "src/Gadget.h"

#include <QCoreApplication>

namespace {

const char* const kRows[] = {QT_TRANSLATE_NOOP("QObject", "Row translated"),
                             QT_TRANSLATE_NOOP("QObject", "Row new")};

} // namespace

namespace Fixture {

QString Gadget::title() const
{
    return tr("Title translated") + tr("Title new") + tr("Title unfinished")
           + QCoreApplication::translate("QObject", kRows[0]);
}

} // namespace Fixture
