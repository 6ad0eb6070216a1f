#pragma once

#include "data/glucosereading.h"

#include <QDateTime>
#include <QUuid>

// A reading of `mgdl` at `date` with a fresh id and no other details.
inline GlucoseReading makeReading(double mgdl, const QDateTime &date)
{
    GlucoseReading r;
    r.id = QUuid::createUuid();
    r.valueMgdl = mgdl;
    r.date = date;
    return r;
}
