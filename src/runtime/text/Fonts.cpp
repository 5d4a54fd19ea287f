/*
 * Adds font files to the current fontconfig configuration and builds, on first use, the one Pango
 * context that callers share. Creating that context first makes sure a font directory has been
 * registered and falls back to the bundled one, so a directory registered earlier takes its place.
 */
#include "runtime/text/Fonts.h"
#include "gnaw/SourcePaths.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "runtime/io/AssetFiles.h"

namespace rt {

namespace {
bool anyDirectoryRegistered = false;
PangoContext* sharedContext = nullptr;
} // namespace

bool Fonts::registerFile(const std::string& path) {
    if (FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(path.c_str()))) return true;
    std::fprintf(stderr, "[fonts] cannot register font file %s\n", path.c_str());
    return false;
}

// Looks at the top level only and returns how many files were accepted. Even a count of 0 marks a
// directory as registered, after which ensureBundled does nothing.
int Fonts::registerDirectory(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        auto ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
        if (ext == ".ttf" || ext == ".otf") files.push_back(entry.path());
    }
    if (ec) std::fprintf(stderr, "[fonts] cannot read font directory %s: %s\n", dir.c_str(), ec.message().c_str());
    // Directory order is unspecified; sorting keeps the registration order the same from run to
    // run.
    std::sort(files.begin(), files.end());
    int count = 0;
    for (const auto& f : files) count += registerFile(f.string()) ? 1 : 0;
    anyDirectoryRegistered = true;
    return count;
}

void Fonts::ensureBundled() {
    if (anyDirectoryRegistered) return;
    std::error_code ec;
    const auto underRoot = AssetFiles::instance().root() / "library/fonts";
    registerDirectory(std::filesystem::is_directory(underRoot, ec)
                          ? underRoot.string()
                          : std::string(GNAW_SOURCE_DIR "/content/library/fonts"));
}

// One Cyrillic character switches the whole text, mixed text included. Invalid UTF-8 keeps the
// family, since the decoding loop needs valid input.
std::string Fonts::familyFor(const std::string& family, std::string_view text) {
    if (family != displayFamily || !g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
        return family;
    for (const char* p = text.data(); p < text.data() + text.size(); p = g_utf8_next_char(p))
        if (g_unichar_get_script(g_utf8_get_char(p)) == G_UNICODE_SCRIPT_CYRILLIC) return cyrillicDisplayFamily;
    return family;
}

PangoContext* Fonts::context() {
    if (sharedContext) return sharedContext;
    ensureBundled();
    PangoFontMap* map = pango_cairo_font_map_new();
    // At 72 dots per inch a point equals one user unit, so size 12 is 12 units high.
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map), 72.0);
    sharedContext = pango_font_map_create_context(map);
    g_object_unref(map); // the context keeps it
    cairo_font_options_t* options = cairo_font_options_create();
    // With hinting and glyph rounding off, advances stay fractional and text keeps its proportions
    // when scaled.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(sharedContext, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(sharedContext, FALSE);
    return sharedContext;
}

std::vector<std::string> Fonts::registeredFiles() {
    std::vector<std::string> files;
    // The set belongs to fontconfig and is not freed here; it may be null when no file was added.
    FcFontSet* set = FcConfigGetFonts(FcConfigGetCurrent(), FcSetApplication);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &path) == FcResultMatch)
            files.emplace_back(reinterpret_cast<const char*>(path));
    }
    return files;
}

} // namespace rt
