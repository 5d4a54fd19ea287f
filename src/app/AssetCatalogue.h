#pragma once
// The game's packaged art and sounds, reached by member name: which symbol of
// which library draws a member, what kind it is, how many frames and which
// named parts its users rely on, and in which order the sounds register.
//
// Pictures and clips live in content/library/<library>/<symbol>.svg: the
// board's and the screens' art in "game", the splash logos in "logo" and the
// cross-promotion pictures in "moregames" and "moregames_portrait". A clip's
// frames are its top-level groups frame1..frameN. A named part is a top-level
// group whose transform is a plain translation: that point is the part's
// origin (the exit's door leaves have theirs on their hinges). Holder members
// (`RatRight`, `RatUpDown`, the menu cats) are plain clips in their files;
// their users get them as the first child of a holder. The cross-promotion
// pictures are the members `OMoreGamesWindow`, `OMoreGamesIconItem`,
// `OMoreGamesBg`, `OMoreGamesBtnClose`, `OMoreGamesPageDot` and
// `OMoreGamesPageDotActive` (symbols window, iconItem, bg, btnClose, pageDot,
// pageDotActive); the same names with Portrait appended are the portrait set.

#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class Symbol;
}  // namespace rt

enum class AssetKind {
  Picture,  // one look, maybe with named parts
  Clip,     // numbered frames from 1
  Holder,   // a holder whose first child is the clip of the symbol
  Sound,
};

enum class AssetPartKind {
  Art,
  Text,    // a text field the game writes into
  Holder,  // an empty group the game fills
};

// A named part that users reach by name.
struct AssetPart {
  AssetPart(const char* n) : name(n) {}  // NOLINT: plain art parts read as names
  AssetPart(std::string n, AssetPartKind k = AssetPartKind::Art, int f = 0, std::vector<std::string> c = {})
      : name(std::move(n)), kind(k), frames(f), children(std::move(c)) {}

  std::string name;
  AssetPartKind kind = AssetPartKind::Art;
  int frames = 0;  // a part that is a clip of its own (frame1..frameN inside it); 0 otherwise
  // In a clip: the frames that carry the part (the rest lack it); 0, 0 for
  // a part of the whole picture, or of every frame.
  int firstFrame = 0;
  int lastFrame = 0;
  std::vector<std::string> children;  // named groups or texts inside it
};

struct AssetEntry {
  std::string member;
  AssetKind kind = AssetKind::Picture;
  std::string library;           // symbol library folder; for sounds the sound file
  std::string symbol;            // the symbol's name in its library; empty for sounds
  int frames = 1;                // frames of a clip; 1 for pictures
  std::vector<AssetPart> parts;  // named parts the game reaches
  bool loops = false;            // sounds only: repeated seamlessly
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
  // A new instance of a picture, clip or holder member on every call (a
  // holder's first child is the clip); null, with a trace, like symbol().
  static std::shared_ptr<rt::DisplayObject> create(const std::string& member);
  // The sound members in registration order.
  static std::vector<const AssetEntry*> sounds();
  // A sound's file relative to the content root; empty, with a trace, when
  // the member is not a sound.
  static std::string soundFile(const std::string& member);
  // Whether the game cannot do without the member's picture: every picture,
  // clip and holder of the board's and screens' library ("game"; even the
  // room's background, whose bounds clip every screen). The splash logos and
  // the cross-promotion pictures are not required: their screens show what
  // they have.
  static bool required(const AssetEntry& entry);
  // The first required picture that does not load, as "\"library/game/X.svg\"
  // could not be loaded: why", checking at most `budget` of them from `next` on (which it moves
  // on); empty while all checked so far load.
  static std::string brokenRequiredArt(size_t& next, size_t budget);
  // The name of food picture `food` (0 to 30) on a square or hex board.
  static std::string foodMember(int food, bool hex);
};
