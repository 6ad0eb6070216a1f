#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The one rule for numbers as text, both ways, never locale-dependent.
// Writing: the shortest decimal digits that read back as the same double. Plain notation for
// everyday magnitudes (1e-6 <= |v| < 1e21), exponent notation only beyond them. Non-finite values
// have no text (empty result).
// Reading: the whole text is one number as strtod reads it in the "C" locale (full stop, optional
// sign and exponent, hexadecimal too), with no white space around it, and finite. Each caller
// adds its own range rules.
namespace NumberText {

// Integers without a point: 102 -> "102", 109.91102 -> "109.91102", 0.1 + 0.2 -> "0.30000000000000004".
[[nodiscard]] QByteArray shortest(double value);
// Always with a fractional part: 45 -> "45.0", 12.5 -> "12.5", 100000 -> "100000.0".
[[nodiscard]] QByteArray shortestWithFraction(double value);
[[nodiscard]] inline QString shortestWithFractionText(double value)
{
    return QString::fromLatin1(shortestWithFraction(value));
}

// "4.5" -> 4.5, "-1.5e2" -> -150, "0x1p4" -> 16; "", " 12", "12 ", "4,5", "12g", "inf", "1e999" -> nullopt.
[[nodiscard]] std::optional<double> parse(const QString &text);

} // namespace NumberText
