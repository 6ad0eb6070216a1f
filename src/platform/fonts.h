#pragma once

#include <QString>

// The app's three typefaces, loaded by file at start so that rendering never depends on what
// fontconfig would pick: Inter (default design), Quicksand (rounded design) and the symbol font.
namespace Fonts {

// Registers every font file with the application; safe to call more than once. Returns false when
// a file could not be loaded (the family then falls back to whatever the system offers).
bool load();
// Only the face of the splash's wordmark (rounded bold), so that the first frame waits for no more.
bool loadWordmark();

[[nodiscard]] QString defaultFamily();
[[nodiscard]] QString roundedFamily();
[[nodiscard]] QString symbolFamily();

} // namespace Fonts
