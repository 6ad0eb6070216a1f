#pragma once

#include "data/glucose.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

// How QML sees the glucose types: the same cases as QML enums (`Glucose.InRange`, `Glucose.MmolL`),
// capitalised as QML asks of enum keys, with None where the value is optional. Never persisted.
namespace Glucose {
Q_NAMESPACE
QML_ELEMENT

enum class Status { None = -1, Low, InRange, High };
Q_ENUM_NS(Status)
enum class Unit { MgdL, MmolL };
Q_ENUM_NS(Unit)
enum class Meal { None = -1, Fasting, BeforeMeal, AfterMeal, Bedtime, Exercise, Other };
Q_ENUM_NS(Meal)
enum class Appearance { System, Dark, Light };
Q_ENUM_NS(Appearance)

// The QML cases follow the C++ ones in order; None stands for "no value".
inline Status toQml(std::optional<RangeStatus> status)
{
    return status ? Status(int(*status)) : Status::None;
}

inline std::optional<RangeStatus> fromQml(Status status)
{
    if (status < Status::Low || status > Status::High)
        return std::nullopt;
    return RangeStatus(int(status));
}

inline Unit toQml(GlucoseUnit unit)
{
    return unit == GlucoseUnit::mmolL ? Unit::MmolL : Unit::MgdL;
}

inline GlucoseUnit fromQml(Unit unit)
{
    return unit == Unit::MmolL ? GlucoseUnit::mmolL : GlucoseUnit::mgdL;
}

inline Meal toQml(std::optional<MealContext> meal)
{
    return meal ? Meal(int(*meal)) : Meal::None;
}

inline std::optional<MealContext> fromQml(Meal meal)
{
    if (meal < Meal::Fasting || meal > Meal::Other)
        return std::nullopt;
    return MealContext(int(meal));
}

inline Appearance toQml(AppearanceMode mode)
{
    return Appearance(int(mode));
}

inline AppearanceMode fromQml(Appearance mode)
{
    if (mode < Appearance::System || mode > Appearance::Light)
        return AppearanceMode::system;
    return AppearanceMode(int(mode));
}

} // namespace Glucose
