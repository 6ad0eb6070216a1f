#pragma once

#include "data/glucose.h"

#include <QString>
#include <optional>

// The rules for a target range the user sets, checked in the unit the values were typed in, so
// that a bound typed exactly at a limit is accepted whatever the conversion does to it:
//   low at least 54 mg/dL (3.0 mmol/L): below it is level-2 hypoglycaemia, never "in range";
//   high at most 400 mg/dL (22.2 mmol/L);
//   high above low by at least 10 mg/dL (0.6 mmol/L).
// The settings window, its sheet and tivanel-cli all check here.
namespace TargetRange {

enum class Problem { notNumbers, lowTooLow, highTooHigh, tooNarrow };

struct Limits {
    double lowest; // smallest low target
    double highest; // largest high target
    double narrowest; // smallest gap between them
};

[[nodiscard]] Limits limits(GlucoseUnit unit);

// The first rule broken by `low` and `high`, both in `unit`, or nothing when they make a range.
[[nodiscard]] std::optional<Problem> check(double low, double high, GlucoseUnit unit);

// The rule as the user reads it: "The low target must be at least 3.0 mmol/L."
[[nodiscard]] QString message(Problem problem, GlucoseUnit unit);

// What is stored for a typed value: converted to mg/dL, not rounded.
[[nodiscard]] inline double storedValue(double typed, GlucoseUnit unit)
{
    return toMgdl(unit, typed);
}

// "70–180 mg/dL" or "3.9–10.0 mmol/L": how a range reads everywhere.
[[nodiscard]] QString text(double lowMgdl, double highMgdl, GlucoseUnit unit);

} // namespace TargetRange
