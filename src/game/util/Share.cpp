/*
 * Builds the share texts from the string table and hands them to OShare. The six senders take the
 * same path: mark the press, build the post or tweet, mute the sound, then share. Pack, level and
 * stars travel down to numbers(), where a negative value means that the text has no such number.
 * The settings have to be filled before the first share, since names, links and the application id
 * are read from them at each call.
 */
#include "game/util/Share.h"

#include <vector>

#include "engine/core/OGlobal.h"
#include "engine/facebook/FacebookPost.h"
#include "engine/facebook/OShare.h"
#include "engine/utils/OSound.h"
#include "engine/utils/SStrings.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace {
// Replaces one occurrence at most; a text without the token comes back unchanged.
std::string replaceFirst(std::string text, const std::string& token, const std::string& by) {
  size_t at = text.find(token);
  if (at != std::string::npos) text.replace(at, token.size(), by);
  return text;
}

// Fills the numbers of the end-of-level texts (all three) or of the end-of-game texts (stars only).
std::string numbers(std::string text, int pack, int level, int stars) {
  // Negative stars mark a menu text, and a negative level an end-of-game text. Pack 0, level 4 and
  // 3 stars fill in as pack 1, level 5 and 3 stars, because packs and levels are counted from 0
  // but shown from 1.
  if (stars < 0) return text;
  text = SStrings::replace(text, "[numStars]", std::to_string(stars));
  if (level < 0) return text;
  text = SStrings::replace(text, "[numLevel]", std::to_string(level + 1));
  return SStrings::replace(text, "[numPack]", std::to_string(pack + 1));
}

// Splits at each "&" and keeps empty pieces: "a&&b" gives "a", "" and "b". The tail is added after
// the loop, so even an empty text gives one piece and the caller may read the first without a
// check.
std::vector<std::string> pieces(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t amp; (amp = text.find('&', start)) != std::string::npos; start = amp + 1)
    out.push_back(text.substr(start, amp - start));
  out.push_back(text.substr(start));
  return out;
}

// The key of the one listener that ends the mute.
const int kUnmuteKey = 0;
}  // namespace

std::shared_ptr<FacebookPost> Share::FacebookPostFor(const std::string& bodyId, const std::string& picture, int pack,
                                                     int level, int stars) {
  const Settings& s = settings;
  std::string subject = SStrings::getString("strFacebookSubject");
  subject = replaceFirst(replaceFirst(subject, "[namePlatform]", s.namePlatform), "[gameName]", s.gameName);
  std::string body = SStrings::getString(bodyId);
  body = replaceFirst(replaceFirst(body, "[gameName]", s.gameName), "[namePlatform]", s.namePlatform);
  body = numbers(body, pack, level, stars);

  auto post = std::make_shared<FacebookPost>(subject, body, s.storeLink);
  post->setCaption(s.gameName);
  if (!picture.empty()) post->setPicture(picture);
  std::vector<std::string> parts = pieces(SStrings::getString("strTextFaceBook"));
  post->addAction(parts[0], s.storeLink);
  // The first piece names the action link; the second and third make the property. With fewer than
  // three pieces the property is left out, and pieces after the third are ignored.
  if (parts.size() >= 3) post->addProperty(parts[1], parts[2], s.storeLink);
  return post;
}

std::string Share::TweetFor(const std::string& textId, int pack, int level, int stars) {
  std::string text = SStrings::getString(textId);
  text = SStrings::replace(text, "[gameName]", settings.gameName);
  text = SStrings::replace(text, "[strGameURLAppStore]", settings.storeLink);
  // Numbers go in last; with the default of -1 for the stars this step changes nothing.
  return numbers(text, pack, level, stars);
}

void Share::SendByFacebook() {
  Pressed();
  auto post = FacebookPostFor("strFacebookBody", settings.menuPicture);
  MuteUntilNextTap();
  OShare::shareByFacebook(settings.facebookAppId, post);
}

void Share::SendByTwitter() {
  Pressed();
  std::string text = TweetFor("strTwitterBody");
  MuteUntilNextTap();
  OShare::shareByTwitter(text);
}

void Share::SendByFacebookEndLevel(int pack, int level, int stars) {
  Pressed();
  auto post = FacebookPostFor("strFacebookBodyEndLevel", IconPicture(), pack, level, stars);
  MuteUntilNextTap();
  OShare::shareByFacebook(settings.facebookAppId, post);
}

void Share::SendByTwitterEndLevel(int pack, int level, int stars) {
  Pressed();
  std::string text = TweetFor("strTwitterBodyEndLevel", pack, level, stars);
  MuteUntilNextTap();
  OShare::shareByTwitter(text);
}

void Share::SendByFacebookEndGame(int stars) {
  Pressed();
  // The -1 for pack and level makes numbers() stop after the stars.
  auto post = FacebookPostFor("strFacebookBodyEndGame", IconPicture(), -1, -1, stars);
  MuteUntilNextTap();
  OShare::shareByFacebook(settings.facebookAppId, post);
}

void Share::SendByTwitterEndGame(int stars) {
  Pressed();
  std::string text = TweetFor("strTwitterBodyEndGame", -1, -1, stars);
  MuteUntilNextTap();
  OShare::shareByTwitter(text);
}

void Share::Pressed() {
  if (settings.sharePressed) settings.sharePressed();
}

// An empty result makes FacebookPostFor() leave the post without a picture.
std::string Share::IconPicture() { return settings.gameIconUrl ? settings.gameIconUrl() : ""; }

void Share::MuteUntilNextTap() {
  OSound::Mute(true);
  rt::Stage* stage = OGlobal::prStage();
  if (!stage) return;
  rt::ListenerKey key;
  // The address of a constant serves as the listener's identity, so each call makes an equal key,
  // and the handler can remove itself with its own copy.
  key.object = &kUnmuteKey;
  // A second share before the tap keeps the one listener.
  stage->addEventListener(rt::MouseEvent::CLICK, key, [stage, key](rt::Event&) {
    // Removed at the first tap, so later taps do not undo a mute set elsewhere.
    stage->removeEventListener(rt::MouseEvent::CLICK, key);
    OSound::Mute(false);
  });
}
