#pragma once

#include "data/glucose.h"

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <QtCore/qtypeinfo.h>
#include <optional>

// One stored blood-glucose reading. The value is always mg/dL; `date` is when it was taken.
struct GlucoseReading {
    QUuid id;
    double valueMgdl = 0;
    QDateTime date;
    std::optional<QString> mealContextRaw;
    std::optional<double> carbs;
    std::optional<double> insulin;
    std::optional<QString> medication;
    std::optional<QString> notes;
    bool fromHealthKit = false;

    // Exact raw-value match; absent or unknown text is no meal context.
    [[nodiscard]] std::optional<MealContext> mealContext() const
    {
        return mealContextRaw ? mealContextFromRaw(*mealContextRaw) : std::nullopt;
    }
    void setMealContext(std::optional<MealContext> meal)
    {
        mealContextRaw = meal ? std::optional<QString>(rawValue(*meal)) : std::nullopt;
    }
    [[nodiscard]] RangeStatus status(double low, double high) const { return classify(valueMgdl, low, high); }

    friend bool operator==(const GlucoseReading &, const GlucoseReading &) = default;
};

// Every member can be moved as plain bytes (Qt's own types are relocatable and std::optional adds
// only a flag), so lists of readings grow by reallocating instead of moving each field.
Q_DECLARE_TYPEINFO(GlucoseReading, Q_RELOCATABLE_TYPE);
