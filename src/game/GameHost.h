#pragma once
// What the game's windows need from the application above them, in four
// roles: the art and sound (ArtHost), the record (RecordHost), the
// navigation between screens (NavigationHost) and the advertising facade
// (AdHost). The application implements them all once (AppHost) and hands
// the whole to every window it makes; a window keeps it and hands on to
// what it builds only the role that needs it. Tests compose a host of one
// small fake per role and may replace any one of them (FakeHost).
//
//   auto w = OIObject::Create<OWOptions>(UI::OWOptions, host);
//   host->Push(WindowIds::miLanguage);   // navigation: the root's window-id stack
//   bg = host->Fitted(GameHost::Fit::Panel, host->CreateAsset("OWOptionsPanel"));   // art
//   if (host->SoundVolume() == 0) ...                                              // record
//
// The roles are virtual bases, so that a host may take each role's
// implementation from a class of its own.
#include "game/WindowIds.h"
#include "game/host/AdHost.h"
#include "game/host/ArtHost.h"
#include "game/host/NavigationHost.h"
#include "game/host/RecordHost.h"

namespace rt {
class DisplayObject;
class Event;
}  // namespace rt

class GameHost : public virtual ArtHost,
                 public virtual RecordHost,
                 public virtual NavigationHost,
                 public virtual AdHost {
 public:
  // Whether a click's target is `field` or lies inside it.
  static bool ClickedOn(const rt::Event& event, const rt::DisplayObject* field);
};
