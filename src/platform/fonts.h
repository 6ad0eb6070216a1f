#pragma once

#include <QString>

// The app's three typefaces, loaded by file at start so that rendering never depends on what
// fontconfig would pick: Inter (default design), Tivanel Rounded (the rounded design, a Quicksand
// build carried in the program) and the symbol font.
namespace Fonts {

// Registers every font file with the application; safe to call more than once. Returns false when
// a file could not be loaded (the family then falls back to whatever the system offers).
bool load();
// Only the face of the splash's wordmark (rounded bold), so that the first frame waits for no more.
bool loadWordmark();

// The default design's faces as documents embed them: the same outlines and metrics under a family
// of their own (documentFamily), whose character map gives the tab a glyph apart from the space's.
// Qt's PDF writer names each glyph by the lowest character mapped to it, and its font engine gives
// an unmapped tab the space's glyph, so with the faces as shipped every space would copy and be
// found as a tab. Loaded on first use; false when they could not be made, and documentFamily() is
// then the default family.
bool loadDocumentFaces();

[[nodiscard]] QString defaultFamily();
[[nodiscard]] QString documentFamily();
[[nodiscard]] QString roundedFamily();
[[nodiscard]] QString symbolFamily();

} // namespace Fonts
