#pragma once
// The game's packaged art and sounds, reached by member name: which symbol of
// which library draws a member, what kind it is, how many frames and which
// named parts its users rely on, and in which order the sounds register.
//
// Pictures and clips live in content/library/game/<Name>.svg. A clip's frames
// are its top-level groups frame1..frameN. A named part is a top-level group
// whose transform is a plain translation: that point is the part's origin
// (the exit's door leaves have theirs on their hinges). `RatRight` and
// `RatUpDown` are plain clips in their files; their users get them as the
// first child of a holder.

#include <memory>
#include <string>
#include <vector>

namespace rt {
class Symbol;
}

enum class AssetKind {
    Picture,  // one look, maybe with named parts
    Clip,     // numbered frames from 1
    Holder,   // a holder whose first child is the clip of the symbol
    Sound,
};

struct AssetEntry {
    std::string member;
    AssetKind kind = AssetKind::Picture;
    std::string library;  // symbol library folder; for sounds the sound file
    int frames = 1;       // frames of a clip; 1 for pictures
    std::vector<std::string> parts;  // named parts the game reaches
    bool loops = false;   // sounds only: repeated seamlessly
};

class AssetCatalogue {
public:
    static constexpr const char* kLibrary = "game";
    static constexpr const char* kSoundFolder = "library/sounds";

    // Every member in catalogue order; the sounds in their registration order.
    static const std::vector<AssetEntry>& entries();
    // The entry of a member; null, with a trace, for a name the catalogue lacks.
    static const AssetEntry* find(const std::string& member);
    // The symbol that draws a picture, clip or holder member; null, with a
    // trace, for an unknown member, a sound, or a missing file.
    static std::shared_ptr<const rt::Symbol> symbol(const std::string& member);
    // The sound members in registration order.
    static std::vector<const AssetEntry*> sounds();
    // A sound's file relative to the content root; empty, with a trace, when
    // the member is not a sound.
    static std::string soundFile(const std::string& member);
    // The name of food picture `food` (0 to 30) on a square or hex board.
    static std::string foodMember(int food, bool hex);
};
