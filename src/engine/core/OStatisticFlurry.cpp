/*
 * Turns the facade's hooks into named events for the virtual logEvent. Two members hold back
 * repeats: playReported_ lets one play click through for each object, and language_ keeps the last
 * language seen, so that a change is reported against it. The first start time goes through
 * getProperty and setProperty into the game's custom data, and so is looked up there at each load.
 */
#include "engine/core/OStatisticFlurry.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace {
// The decimal text left-filled with "0" to `width`; a longer text stays whole.
std::string fill(int value, size_t width) {
  // With width 2, 3 becomes "03" and 123 stays "123".
  std::string text = std::to_string(value);
  return text.size() >= width ? text : std::string(width - text.size(), '0') + text;
}
}  // namespace

OStatisticFlurry::OStatisticFlurry(OGame* game, std::string applicationKey)
    : OStatisticSystem(game), key_(std::move(applicationKey)) {}

// Halves round up for times after the epoch: 90000 ms is 1.5 minutes and gives 2.
double OStatisticFlurry::minutesSinceEpoch(double msSinceEpoch) { return std::round(msSinceEpoch / 1000 / 60); }

void OStatisticFlurry::onClickButton(const std::string& type, const std::vector<rt::Value>& extra) {
  if (type == typeOptions || type == typeMoregames) {
    logEvent("btn_click", rt::makeRecord({{"type", type}}));
  } else if (type == typePlay) {
    if (playReported_) return;
    playReported_ = true;
    logEvent("play_started");
  } else if (type == typeBannerInMoregames) {
    // A missing extra becomes a null value, which OStatisticLogClient refuses by throwing, so a
    // sender should pass both.
    rt::Value id = extra.size() > 0 ? extra[0] : rt::Value();
    rt::Value position = extra.size() > 1 ? extra[1] : rt::Value();
    logEvent("click_moregames", rt::makeRecord({{"id", id}, {"position", position}}));
  }
}

void OStatisticFlurry::onShowedWindow(const std::string& type) {
  if (type == typeMoregames) logEvent("ad_showed", rt::makeRecord({{"type", type}}));
}

void OStatisticFlurry::onGameLoaded(int platformId, const std::string& language) {
  logEvent("game_loaded", rt::makeRecord({{"platform", fill(platformId, 2)}, {"language", language}}));
  language_ = language;
  // Without a game record the property reads as null and the store below does nothing.
  if (getProperty(keyTimeStart).isNull()) {
    using namespace std::chrono;
    double ms = static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    setProperty(keyTimeStart, minutesSinceEpoch(ms));
  }
}

void OStatisticFlurry::onLanguageChanged(const std::string& language) {
  if (language == language_) return;
  logEvent("language_changed", rt::makeRecord({{"from", language_}, {"to", language}}));
  language_ = language;
}

void OStatisticFlurry::onCustomEvent(const std::string& name, const rt::Value& parameters, int) {
  // No sender gives an interval, so no event carries a time bucket.
  logEvent(name, parameters.isRecord() ? parameters : rt::Value());
}
