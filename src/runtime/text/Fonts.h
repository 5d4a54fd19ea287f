#pragma once
// The fonts text is set in. The game's font ships with the application
// (content/library/fonts/) and is registered with fontconfig at start, so that
// pango finds it by family name whatever the machine has installed.

#include <string>
#include <string_view>
#include <vector>

typedef struct _PangoContext PangoContext;

namespace rt {

class Fonts {
public:
    // The family of the bundled plain font: Latin-1 and Cyrillic, Ukrainian
    // included. It is also the fallback for any glyph the display face lacks.
    static constexpr const char* gameFamily = "DejaVu Sans";
    // The bundled display face of the interface's captions, headers and
    // labels: a bold rounded face with Latin and Cyrillic.
    static constexpr const char* displayFamily = "Comfortaa";
    // The display face of texts in Cyrillic: the rounded face draws several
    // lower-case Cyrillic letters in their handwritten forms, which Russian
    // and Ukrainian readers take for Latin ones. A geometric bold face with
    // the upright forms stands in for it.
    static constexpr const char* cyrillicDisplayFamily = "Manrope";
    // The Cyrillic face is set this much larger, so that its capitals stand
    // as high as the display face's (0.72 em against 0.78 em).
    static constexpr double cyrillicDisplayScale = 1.083;
    // The family a text in `family` is set in: the Cyrillic display face for
    // a display-face text with any Cyrillic letter (a whole text takes one
    // face, so that its letters and digits match), else `family` itself.
    static std::string familyFor(const std::string& family, std::string_view text);

    // Whatever the system calls sans-serif, for debug text.
    static constexpr const char* debugFamily = "sans-serif";

    // Registers one font file for this process; false (with a trace) when
    // fontconfig refuses it.
    static bool registerFile(const std::string& path);
    // Registers every .ttf and .otf file of a directory; returns how many.
    static int registerDirectory(const std::string& dir);
    // Registers the bundled fonts (library/fonts under the asset root) unless
    // some directory was registered already. Text layout calls it first.
    static void ensureBundled();

    // The one pango context all layouts share: metrics unhinted and glyph
    // positions unrounded, so that a layout is the same at every scale.
    // Fonts registered after its creation are not seen by it.
    static PangoContext* context();

    // The files registered for this process, in fontconfig's order.
    static std::vector<std::string> registeredFiles();
};

} // namespace rt
