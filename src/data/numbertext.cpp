#include "data/numbertext.h"

#include <charconv>
#include <cmath>
#include <locale.h>
#include <stdlib.h>

namespace {

// strtod_l with a "C" locale made once: the process locale never changes how numbers read.
locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

} // namespace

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

std::optional<double> parse(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QByteArray bytes = text.toUtf8();
    // strtod would skip leading white space; the text is taken as typed.
    const unsigned char first = static_cast<unsigned char>(bytes.front());
    if (first == ' ' || (first >= '\t' && first <= '\r'))
        return std::nullopt;
    const char *begin = bytes.constData();
    char *end = nullptr;
    const double value = strtod_l(begin, &end, cLocale());
    // An embedded NUL ends strtod early, so it fails this test too.
    if (end == begin || end != begin + bytes.size())
        return std::nullopt;
    // "inf", "nan" and overflowing exponents are numbers to strtod but not amounts.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace NumberText
