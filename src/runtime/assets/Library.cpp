#include "runtime/assets/Library.h"
#include "gnaw/SourcePaths.h"

#include <cstdio>
#include <filesystem>

#include "runtime/assets/SymbolArt.h"
#include "runtime/io/AssetFiles.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace rt {

Library::Library(std::string root) : root_(std::move(root)) {}

Library& Library::instance() {
    static Library library("");
    return library;
}

void Library::setRoot(std::string root) {
    root_ = std::move(root);
    loaded_.clear();
}

std::string Library::folder() const {
    if (!root_.empty()) return root_;
    // The shared library follows the asset root, so a game started with
    // --assets finds its art there; an asset root without art (a test's
    // content fixture) still draws the shipped pictures.
    std::error_code ec;
    const auto underRoot = AssetFiles::instance().root() / "library";
    if (std::filesystem::is_directory(underRoot, ec)) return underRoot.string();
    return GNAW_SOURCE_DIR "/content/library";
}

std::string Library::pathOf(const std::string& library, const std::string& name) const {
    return folder() + "/" + library + "/" + name + ".svg";
}

bool Library::has(const std::string& library, const std::string& name) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(pathOf(library, name), ec);
}

std::shared_ptr<const Symbol> Library::symbol(const std::string& library, const std::string& name, std::string* fault) {
    std::string key = pathOf(library, name);
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
    if (name.empty() || name.find('/') != std::string::npos || library.find("..") != std::string::npos ||
        !has(library, name)) {
        std::fprintf(stderr, "[library] unknown symbol \"%s\" in library \"%s\" (no file %s)\n", name.c_str(),
                     library.c_str(), pathOf(library, name).c_str());
        if (fault) *fault = "there is no such file";
        return nullptr;
    }
    auto s = Symbol::load(pathOf(library, name), name, fault);
    if (s) loaded_[key] = s;
    return s;
}

namespace {

std::shared_ptr<DisplayObject> makePart(const std::shared_ptr<const Symbol>& symbol, const SymbolPart& part) {
    if (part.kind == SymbolPartKind::Text) return Library::makeText(part);
    if (!part.frames.empty()) {
        // A part that is a clip: its frames' content, and its other content
        // over every frame, drawn where the file puts them, the clip standing
        // at the part's origin.
        auto place = [&](std::shared_ptr<DisplayObject> child) {
            child->x(child->x() - part.originX);
            child->y(child->y() - part.originY);
            return child;
        };
        std::vector<MovieClip::Frame> frames;
        for (const auto& f : part.frames) {
            MovieClip::Frame children;
            for (const auto& p : f.parts) children.push_back(place(makePart(symbol, p)));
            frames.push_back(std::move(children));
        }
        auto clip = std::make_shared<MovieClip>(std::move(frames));
        for (const auto& p : part.children) clip->addChild(place(makePart(symbol, p)));
        clip->name(part.name);
        clip->x(part.originX);
        clip->y(part.originY);
        return clip;
    }
    auto art = std::make_shared<SymbolArt>(symbol, part.elementId);
    if (part.name.empty()) return art;
    // The holder stands at the part's origin, so scaling or turning it pivots
    // where the art intends; the art inside is moved back by as much.
    auto holder = std::make_shared<Sprite>();
    holder->name(part.name);
    holder->x(part.originX);
    holder->y(part.originY);
    art->x(-part.originX);
    art->y(-part.originY);
    holder->addChild(art);
    return holder;
}

} // namespace

std::shared_ptr<DisplayObject> Library::makeText(const SymbolPart& part) {
    auto field = std::make_shared<TextField>();
    field->name(part.name);
    TextStyle style = part.style;
    field->defaultTextFormat(TextFormat::of(style));
    field->text(part.text);
    // The file gives the first baseline's anchor; the field's box is around it.
    double w = field->width();
    double x = part.anchorX - TextField::GUTTER;
    if (style.align == TextAlign::Center) {
        field->autoSize(TextField::AutoSize::Center);
        x = part.anchorX - w / 2;
    } else if (style.align == TextAlign::Right) {
        field->autoSize(TextField::AutoSize::Right);
        x = part.anchorX + TextField::GUTTER - w;
    }
    field->x(x);
    field->y(part.anchorY - field->layout().baseline() - TextField::GUTTER);
    return field;
}

std::shared_ptr<DisplayObject> Library::create(const std::string& library, const std::string& name) {
    auto s = symbol(library, name);
    if (!s) return nullptr;
    std::shared_ptr<Sprite> result;
    if (s->isClip()) {
        std::vector<MovieClip::Frame> frames;
        for (const auto& f : s->frames()) {
            MovieClip::Frame children;
            for (const auto& p : f.parts) children.push_back(makePart(s, p));
            frames.push_back(std::move(children));
        }
        result = std::make_shared<MovieClip>(std::move(frames));
    } else {
        result = std::make_shared<Sprite>();
    }
    for (const auto& p : s->parts()) result->addChild(makePart(s, p));
    result->name(name);
    return result;
}

} // namespace rt
