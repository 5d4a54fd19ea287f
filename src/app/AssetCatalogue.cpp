#include "app/AssetCatalogue.h"

#include <cstdio>

#include "runtime/assets/Library.h"
#include "runtime/assets/Symbol.h"

namespace {

constexpr int kFoods = 31;

AssetEntry art(std::string member, AssetKind kind = AssetKind::Picture, int frames = 1,
               std::vector<std::string> parts = {}) {
    AssetEntry e;
    e.member = std::move(member);
    e.kind = kind;
    e.library = AssetCatalogue::kLibrary;
    e.frames = frames;
    e.parts = std::move(parts);
    return e;
}

AssetEntry sound(std::string member, std::string file, bool loops = false) {
    AssetEntry e;
    e.member = std::move(member);
    e.kind = AssetKind::Sound;
    e.library = std::move(file);
    e.frames = 0;
    e.loops = loops;
    return e;
}

std::vector<AssetEntry> build() {
    std::vector<AssetEntry> all;
    for (const char* grid : {"CellRect", "CellHex"})
        for (int i = 0; i < 5; ++i) all.push_back(art(grid + std::to_string(i)));
    for (const char* suffix : {"", "Hex"}) {
        std::string s = suffix;
        all.push_back(art("Exit" + s, AssetKind::Picture, 1, {"left", "right"}));
        for (const char* piece : {"Stone", "LittleStone", "Strawberry", "Gate"}) all.push_back(art(piece + s));
    }
    for (bool hex : {false, true})
        for (int k = 0; k < kFoods; ++k) all.push_back(art(AssetCatalogue::foodMember(k, hex)));
    // The walk runs as a loop, so it needs a few frames; the turn is stepped
    // frame by frame from rest towards its last frame.
    all.push_back(art("RatRight", AssetKind::Holder, 6));
    all.push_back(art("RatUpDown", AssetKind::Holder, 5));
    all.push_back(art("HandHelp"));
    for (int i = 0; i < 4; ++i) all.push_back(art("LevelComplete" + std::to_string(i)));
    for (int i = 1; i <= 5; ++i) all.push_back(art("PackIcon" + std::to_string(i), AssetKind::Clip, 2));
    all.push_back(art("ListBoxUp"));
    all.push_back(art("ListBoxDown"));
    all.push_back(art("BorderItem"));

    all.push_back(sound("CatAngrySound", "CatAngry.ogg"));
    all.push_back(sound("CatAngry2Sound", "CatAngry2.ogg"));
    all.push_back(sound("CatCatchSound", "CatCatch.ogg"));
    all.push_back(sound("CatCryingSound", "CatCrying.ogg"));
    all.push_back(sound("CatEatSound", "CatEat.ogg", true));
    all.push_back(sound("CatGapeSound", "CatGape.ogg"));
    all.push_back(sound("CatJouful", "CatJouful.ogg"));
    all.push_back(sound("bells1", "bells1.ogg"));
    all.push_back(sound("bells2", "bells2.ogg"));
    all.push_back(sound("bells3", "bells3.ogg"));
    all.push_back(sound("Click", "Click.ogg"));
    all.push_back(sound("MouseUp", "MouseUp.ogg"));
    all.push_back(sound("WinGameSound", "WinGame.ogg"));
    all.push_back(sound("MouseRight", "MouseRight.ogg"));
    all.push_back(sound("InDoor", "InDoor.ogg"));
    all.push_back(sound("OutDoor", "OutDoor.ogg"));
    return all;
}

}  // namespace

const std::vector<AssetEntry>& AssetCatalogue::entries() {
    static const std::vector<AssetEntry> all = build();
    return all;
}

const AssetEntry* AssetCatalogue::find(const std::string& member) {
    for (const auto& e : entries())
        if (e.member == member) return &e;
    std::fprintf(stderr, "[assets] unknown asset \"%s\"\n", member.c_str());
    return nullptr;
}

std::shared_ptr<const rt::Symbol> AssetCatalogue::symbol(const std::string& member) {
    const AssetEntry* e = find(member);
    if (!e) return nullptr;
    if (e->kind == AssetKind::Sound) {
        std::fprintf(stderr, "[assets] \"%s\" is a sound, not a picture\n", member.c_str());
        return nullptr;
    }
    return rt::Library::instance().symbol(e->library, e->member);
}

std::vector<const AssetEntry*> AssetCatalogue::sounds() {
    std::vector<const AssetEntry*> out;
    for (const auto& e : entries())
        if (e.kind == AssetKind::Sound) out.push_back(&e);
    return out;
}

std::string AssetCatalogue::soundFile(const std::string& member) {
    const AssetEntry* e = find(member);
    if (!e) return {};
    if (e->kind != AssetKind::Sound) {
        std::fprintf(stderr, "[assets] \"%s\" is not a sound\n", member.c_str());
        return {};
    }
    return std::string(kSoundFolder) + "/" + e->library;
}

std::string AssetCatalogue::foodMember(int food, bool hex) {
    return "Snake" + std::to_string(food + 1) + (hex ? "Hex" : "");
}
