#pragma once

#include <QString>
#include <QStringList>

// The one table from the symbol identifiers the screens name ("house.fill", "flame.fill", ...) to
// glyphs of the Material Design Icons font.
namespace Symbols {

// The glyph for a symbol identifier, or an empty string when the identifier is not in the table.
[[nodiscard]] QString glyph(const QString &name);
// The code point behind a symbol identifier; 0 when unknown.
[[nodiscard]] char32_t codePoint(const QString &name);
[[nodiscard]] QStringList names();

} // namespace Symbols
