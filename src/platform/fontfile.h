#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>

// Edits an OpenType font held in memory, so that a face can be registered from an edited copy of
// its file: its Unicode character map ('cmap') and its family name. The character map is read and
// written in the two subtable formats that fonts use for Unicode (4 for the basic plane, 12 for all
// planes); every other subtable and table is carried over as it was.
namespace FontFile {

// Code point to glyph index; code points without a glyph are absent.
using CharMap = std::map<char32_t, quint32>;

// The font's Unicode mapping, from its widest Unicode subtable; empty if it has none this reads.
[[nodiscard]] CharMap characterMap(const QByteArray &font);
// The number of glyphs ('maxp'); 0 if the data is no font this reads.
[[nodiscard]] quint32 glyphCount(const QByteArray &font);

// Each returns a whole font file with the checksums made right, or an empty array when the data is
// damaged or holds something these cannot rewrite.

// A copy in which the mapping of every Unicode subtable has been passed through `edit`; the first
// and last character in 'OS/2' follow.
[[nodiscard]] QByteArray withCharacterMap(const QByteArray &font, const std::function<void(CharMap &)> &edit);
// A copy whose family and full names start with `prefix`, so that it can be registered beside the
// original without either hiding the other. The PostScript name stays.
[[nodiscard]] QByteArray withFamilyPrefix(const QByteArray &font, const QString &prefix);

} // namespace FontFile
