#pragma once

#include "app/stand/programs/StepAppParams.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Reading the text fields of a stand profile. Every number is read with the
// C locale's conversions; a list that does not convert whole is invalid.
namespace Ryn::Communication::Stand {

// The text of a field: UTF-8 up to its first NUL byte.
QStringList fieldTexts(const QList<QByteArray>& fields);

// Finite numbers only; *ok is true for an empty list.
QList<double> toDoubleList(const QStringList& texts, bool* ok);
// Base-10 integers; *ok is true for an empty list.
QList<int> toIntList(const QStringList& texts, bool* ok);
// Base-10 integers for unsigned fields: a negative value makes the list invalid.
QList<quint32> toUnsignedList(const QStringList& texts, bool* ok);

// The seven profile fields of Step and Advanced: id, unit letter, reference
// position, cycle count, step count, auto return and break stop.
Ryn::Stand::StepAppParams parseStepHeader(const QStringList& fields, bool* ok);

} // namespace Ryn::Communication::Stand
