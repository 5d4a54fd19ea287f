/*
 * Turns each ad request into writes to shared static flags, ignoring the unit id; only the centre
 * request sets the rectangle flag, which the other requests and Reset clear.
 */
#include "app/AdMobCustom.h"

void AdMobCustom::init(const std::string&) { isShowAD = false; }

void AdMobCustom::showAdTopBig(const std::string&) {
  _adLoaded = false;
  _adRectLoaded = false;
}

void AdMobCustom::showAdBottomRightBig(const std::string&) {
  _adLoaded = false;
  _adRectLoaded = false;
}

void AdMobCustom::showAdCenterBig(const std::string&) {
  _adLoaded = false;
  _adRectLoaded = true;
}

void AdMobCustom::Reset() {
  _visible = true;
  _adLoaded = false;
  _adRectLoaded = false;
  _callBack = nullptr;
  isShowAD = false;
}
