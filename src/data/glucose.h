#pragma once

#include <QString>
#include <optional>

// The small value types every part of the app shares. Values are mg/dL everywhere inside;
// conversion happens only for display and for input in mmol/L.

inline constexpr double mgdlPerMmol = 18.0182;

// The target range a new user starts with, in mg/dL, until settings say otherwise.
inline constexpr double defaultTargetLow = 70;
inline constexpr double defaultTargetHigh = 180;

enum class GlucoseUnit { mgdL, mmolL };
enum class MealContext { fasting, beforeMeal, afterMeal, bedtime, exercise, other };
enum class RangeStatus { low, inRange, high };
enum class DiabetesType { type1, type2, prediabetes, gestational, tracking };
enum class AppearanceMode { system, dark, light };

inline constexpr GlucoseUnit allGlucoseUnits[] = { GlucoseUnit::mgdL, GlucoseUnit::mmolL };
inline constexpr MealContext allMealContexts[] = { MealContext::fasting, MealContext::beforeMeal,
    MealContext::afterMeal, MealContext::bedtime, MealContext::exercise, MealContext::other };
inline constexpr DiabetesType allDiabetesTypes[] = { DiabetesType::type1, DiabetesType::type2,
    DiabetesType::prediabetes, DiabetesType::gestational, DiabetesType::tracking };
inline constexpr AppearanceMode allAppearanceModes[]
    = { AppearanceMode::system, AppearanceMode::dark, AppearanceMode::light };

// Raw values (persisted) and exact, case-sensitive parsing.
QString rawValue(GlucoseUnit unit);
QString rawValue(MealContext meal);
QString rawValue(DiabetesType type);
QString rawValue(AppearanceMode mode);
std::optional<GlucoseUnit> glucoseUnitFromRaw(const QString &raw);
std::optional<MealContext> mealContextFromRaw(const QString &raw);
std::optional<DiabetesType> diabetesTypeFromRaw(const QString &raw);
std::optional<AppearanceMode> appearanceModeFromRaw(const QString &raw);

// Texts shown to the user.
QString label(GlucoseUnit unit);
QString label(MealContext meal);
QString label(RangeStatus status);
QString label(DiabetesType type);
QString label(AppearanceMode mode);
// The English labels files carry whatever the program's language (the CSV's Context column and
// its header's unit), so they read back in every language.
QString fileLabel(MealContext meal);
QString fileLabel(GlucoseUnit unit);
QString icon(MealContext meal); // symbol identifier, mapped to a glyph by the UI

// Unit conversion, no rounding.
double fromMgdl(GlucoseUnit unit, double mgdl);
double toMgdl(GlucoseUnit unit, double value);

// The one formatting rule: mmol/L with one decimal ("%.1f", always a full stop), mg/dL as the
// nearest integer, halves away from zero; with the unit label after one space when asked.
QString formatGlucose(double mgdl, GlucoseUnit unit, bool withUnit);
// The same rule for a value already in `unit` (the log sheet holds its value in the display unit).
QString formatGlucoseValue(double value, GlucoseUnit unit);

// The one classification rule: strictly below low is low, strictly above high is high.
RangeStatus classify(double mgdl, double targetLow, double targetHigh);
