#pragma once
// The fonts text is set in. The game's font ships with the application
// (content/library/fonts/) and is registered with fontconfig at start, so that
// pango finds it by family name whatever the machine has installed.

#include <string>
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
