#include "reports/numbertext.h"

#include <charconv>
#include <cmath>

namespace NumberText {

QByteArray shortest(double value)
{
    if (!std::isfinite(value))
        return {};
    // to_chars without a precision gives the shortest round-trip digits; the plain form is
    // forced for everyday magnitudes because the default would print 100000 as 1e+05.
    const double magnitude = std::abs(value);
    const std::chars_format format = (magnitude == 0 || (magnitude >= 1e-6 && magnitude < 1e21))
        ? std::chars_format::fixed
        : std::chars_format::scientific;
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value, format);
    if (ec != std::errc())
        return {};
    return QByteArray(buffer, end - buffer);
}

QByteArray shortestWithFraction(double value)
{
    QByteArray text = shortest(value);
    if (!text.isEmpty() && !text.contains('.') && !text.contains('e'))
        text += ".0";
    return text;
}

} // namespace NumberText
