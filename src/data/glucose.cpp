/*
 * Maps the shared enums to persisted raw strings, to translated display labels, to English file
 * labels and to icon identifiers, and parses raw strings back. It also converts values between
 * mg/dL and mmol/L, formats them, and classifies them against a target range. Meal labels come
 * from one table that serves both the untranslated file text and the translated display text, so
 * the two stay in step. Parsing walks the all* arrays and compares each entry's rawValue. A new
 * enumerator therefore needs a case in rawValue and an entry in its array.
 */
#include "data/glucose.h"

#include <QCoreApplication>
#include <charconv>
#include <cmath>

namespace {
// The catalogues' context for the labels below.
struct GlucoseTexts {
    // Gives the struct a static tr with the context "Glucose", the same context the
    // QT_TRANSLATE_NOOP marks use, so lookups find those catalogue entries.
    Q_DECLARE_TR_FUNCTIONS(Glucose)
};

// QT_TRANSLATE_NOOP only marks a literal for extraction and yields it unchanged, so this returns
// the English source text.
const char *sourceText(MealContext meal)
{
    switch (meal) {
    case MealContext::fasting:
        return QT_TRANSLATE_NOOP("Glucose", "Fasting");
    case MealContext::beforeMeal:
        return QT_TRANSLATE_NOOP("Glucose", "Before meal");
    case MealContext::afterMeal:
        return QT_TRANSLATE_NOOP("Glucose", "After meal");
    case MealContext::bedtime:
        return QT_TRANSLATE_NOOP("Glucose", "Bedtime");
    case MealContext::exercise:
        return QT_TRANSLATE_NOOP("Glucose", "Exercise");
    case MealContext::other:
        return QT_TRANSLATE_NOOP("Glucose", "Other");
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

// A linear scan returns the first enumerator whose raw value equals raw exactly, so "Fasting" or "
// fasting" gives nullopt.
template <typename E, size_t N> std::optional<E> parseRaw(const E (&all)[N], const QString &raw)
{
    for (E e : all) {
        if (rawValue(e) == raw)
            return e;
    }
    return std::nullopt;
}
} // namespace

QString rawValue(GlucoseUnit unit)
{
    // Any unit other than mmolL is written as "mgdL".
    return unit == GlucoseUnit::mmolL ? QStringLiteral("mmolL") : QStringLiteral("mgdL");
}

QString rawValue(MealContext meal)
{
    switch (meal) {
    case MealContext::fasting:
        return QStringLiteral("fasting");
    case MealContext::beforeMeal:
        return QStringLiteral("beforeMeal");
    case MealContext::afterMeal:
        return QStringLiteral("afterMeal");
    case MealContext::bedtime:
        return QStringLiteral("bedtime");
    case MealContext::exercise:
        return QStringLiteral("exercise");
    case MealContext::other:
        return QStringLiteral("other");
    }
    return {};
}

QString rawValue(DiabetesType type)
{
    switch (type) {
    case DiabetesType::type1:
        return QStringLiteral("type1");
    case DiabetesType::type2:
        return QStringLiteral("type2");
    case DiabetesType::prediabetes:
        return QStringLiteral("prediabetes");
    case DiabetesType::gestational:
        return QStringLiteral("gestational");
    case DiabetesType::tracking:
        return QStringLiteral("tracking");
    }
    return {};
}

QString rawValue(AppearanceMode mode)
{
    switch (mode) {
    case AppearanceMode::system:
        return QStringLiteral("system");
    case AppearanceMode::dark:
        return QStringLiteral("dark");
    case AppearanceMode::light:
        return QStringLiteral("light");
    }
    return {};
}

std::optional<GlucoseUnit> glucoseUnitFromRaw(const QString &raw)
{
    return parseRaw(allGlucoseUnits, raw);
}
std::optional<MealContext> mealContextFromRaw(const QString &raw)
{
    return parseRaw(allMealContexts, raw);
}
std::optional<DiabetesType> diabetesTypeFromRaw(const QString &raw)
{
    return parseRaw(allDiabetesTypes, raw);
}
std::optional<AppearanceMode> appearanceModeFromRaw(const QString &raw)
{
    return parseRaw(allAppearanceModes, raw);
}

QString label(GlucoseUnit unit)
{
    return unit == GlucoseUnit::mmolL ? GlucoseTexts::tr("mmol/L") : GlucoseTexts::tr("mg/dL");
}

QString label(MealContext meal)
{
    // Translates the English source text; with no catalogue entry, tr returns the English text.
    return GlucoseTexts::tr(sourceText(meal));
}

QString fileLabel(MealContext meal)
{
    // Not translated, so the text is the same in every language and reads back after a language
    // switch.
    return QString::fromLatin1(sourceText(meal));
}

QString fileLabel(GlucoseUnit unit)
{
    return unit == GlucoseUnit::mmolL ? QStringLiteral("mmol/L") : QStringLiteral("mg/dL");
}

QString label(RangeStatus status)
{
    switch (status) {
    case RangeStatus::low:
        return GlucoseTexts::tr("Low");
    case RangeStatus::inRange:
        return GlucoseTexts::tr("In range");
    case RangeStatus::high:
        return GlucoseTexts::tr("High");
    }
    return {};
}

QString label(DiabetesType type)
{
    switch (type) {
    case DiabetesType::type1:
        return GlucoseTexts::tr("Type 1");
    case DiabetesType::type2:
        return GlucoseTexts::tr("Type 2");
    case DiabetesType::prediabetes:
        return GlucoseTexts::tr("Prediabetes");
    case DiabetesType::gestational:
        return GlucoseTexts::tr("Gestational");
    case DiabetesType::tracking:
        return GlucoseTexts::tr("Just tracking");
    }
    return {};
}

QString label(AppearanceMode mode)
{
    switch (mode) {
    case AppearanceMode::system:
        return GlucoseTexts::tr("System");
    case AppearanceMode::dark:
        return GlucoseTexts::tr("Dark");
    case AppearanceMode::light:
        return GlucoseTexts::tr("Light");
    }
    return {};
}

QString icon(MealContext meal)
{
    switch (meal) {
    case MealContext::fasting:
        return QStringLiteral("sunrise");
    case MealContext::beforeMeal:
        return QStringLiteral("fork.knife");
    case MealContext::afterMeal:
        return QStringLiteral("fork.knife.circle");
    case MealContext::bedtime:
        return QStringLiteral("moon.stars");
    case MealContext::exercise:
        return QStringLiteral("figure.run");
    case MealContext::other:
        return QStringLiteral("tag");
    }
    return {};
}

double fromMgdl(GlucoseUnit unit, double mgdl)
{
    // Example: 180 mg/dL gives about 9.99 mmol/L.
    return unit == GlucoseUnit::mmolL ? mgdl / mgdlPerMmol : mgdl;
}

double toMgdl(GlucoseUnit unit, double value)
{
    // Example: 10 mmol/L gives 180.182 mg/dL.
    return unit == GlucoseUnit::mmolL ? value * mgdlPerMmol : value;
}

QString formatGlucose(double mgdl, GlucoseUnit unit, bool withUnit)
{
    QString text = formatGlucoseValue(fromMgdl(unit, mgdl), unit);
    // When formatting fails the text is empty and no unit is appended, so the caller gets an empty
    // string.
    if (withUnit && !text.isEmpty())
        text += QLatin1Char(' ') + label(unit);
    return text;
}

QString formatGlucoseValue(double value, GlucoseUnit unit)
{
    // std::to_chars rounds from the exact double as printf's "%.1f" does (an exact tie such as
    // 5.25 goes to the even digit, 5.2) but never uses the process locale's separator.
    // QString::number and QString::asprintf would round that tie up.
    char buffer[400];
    // For mg/dL, std::round moves halves away from zero first (120.5 becomes 121), so the
    // zero-decimal print never meets a tie.
    const std::to_chars_result result = unit == GlucoseUnit::mmolL
        ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1)
        : std::to_chars(buffer, buffer + sizeof buffer, std::round(value), std::chars_format::fixed, 0);
    if (result.ec != std::errc())
        return {};
    // std::to_chars writes no terminator, so the length comes from result.ptr.
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

RangeStatus classify(double mgdl, double targetLow, double targetHigh)
{
    // Both bounds count as in range: with 70 and 180, a reading of 70 or 180 is inRange, 69.9 is
    // low and 180.1 is high.
    if (mgdl < targetLow)
        return RangeStatus::low;
    if (mgdl > targetHigh)
        return RangeStatus::high;
    return RangeStatus::inRange;
}
