#pragma once

#include <QMetaType>

// Unit system of every dimensioned stand value. The stand writes it as the
// letters "I" and "M"; values outside 0..2 can still be stored.
enum class UnitSystem : quint32 {
    Imperial = 0, // lbf, in, in/min
    Metric = 1,   // N, mm, mm/min
    Unknown = 2,
};

Q_DECLARE_METATYPE(UnitSystem)
