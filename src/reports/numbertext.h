#pragma once

#include <QByteArray>
#include <QString>

// Number texts that read back as the same double: the shortest decimal digits that round-trip,
// never locale-dependent. Plain notation for everyday magnitudes (1e-6 <= |v| < 1e21), exponent
// notation only beyond them. Non-finite values have no text (empty result).
namespace NumberText {

// Integers without a point: 102 -> "102", 109.91102 -> "109.91102", 0.1 + 0.2 -> "0.30000000000000004".
[[nodiscard]] QByteArray shortest(double value);
// Always with a fractional part: 45 -> "45.0", 12.5 -> "12.5".
[[nodiscard]] QByteArray shortestWithFraction(double value);
[[nodiscard]] inline QString shortestWithFractionText(double value)
{
    return QString::fromLatin1(shortestWithFraction(value));
}

} // namespace NumberText
