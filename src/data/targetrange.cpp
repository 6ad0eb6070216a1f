#include "data/targetrange.h"

#include <QCoreApplication>
#include <cmath>

namespace TargetRange {

namespace {

// Typed values carry one decimal in mmol/L; their difference in doubles may fall a hair short of
// the tenth it stands for (10.0 − 9.4 is 0.5999…), which must not be refused.
constexpr double slack = 1e-9;

// The catalogues' context for this file's texts.
struct TargetRangeTexts {
    Q_DECLARE_TR_FUNCTIONS(TargetRange)
};

} // namespace

Limits limits(GlucoseUnit unit)
{
    if (unit == GlucoseUnit::mmolL)
        return { 3.0, 22.2, 0.6 };
    return { 54, 400, 10 };
}

std::optional<Problem> check(double low, double high, GlucoseUnit unit)
{
    if (!std::isfinite(low) || !std::isfinite(high))
        return Problem::notNumbers;
    const Limits l = limits(unit);
    if (low < l.lowest - slack)
        return Problem::lowTooLow;
    if (high > l.highest + slack)
        return Problem::highTooHigh;
    if (high - low < l.narrowest - slack)
        return Problem::tooNarrow;
    return std::nullopt;
}

QString message(Problem problem, GlucoseUnit unit)
{
    const Limits l = limits(unit);
    const auto amount
        = [unit](double value) { return formatGlucoseValue(value, unit) + QLatin1Char(' ') + label(unit); };
    switch (problem) {
    case Problem::notNumbers:
        return TargetRangeTexts::tr("Both targets must be numbers.");
    case Problem::lowTooLow:
        return TargetRangeTexts::tr("The low target must be at least %1.").arg(amount(l.lowest));
    case Problem::highTooHigh:
        return TargetRangeTexts::tr("The high target must be at most %1.").arg(amount(l.highest));
    case Problem::tooNarrow:
        return TargetRangeTexts::tr("The high target must be at least %1 above the low one.")
            .arg(amount(l.narrowest));
    }
    return {};
}

QString text(double lowMgdl, double highMgdl, GlucoseUnit unit)
{
    return formatGlucose(lowMgdl, unit, false) + QChar(0x2013) + formatGlucose(highMgdl, unit, true);
}

} // namespace TargetRange
