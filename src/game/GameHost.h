#pragma once
// What the game's windows need from the application above them, in four
// roles: the art and sound (ArtHost), the record (RecordHost), the
// navigation between screens (NavigationHost) and the advertising facade
// (AdHost). The application implements them all once (AppHost) and hands
// the whole to every window it makes; a window keeps it and hands on to
// what it builds only the role that needs it. A screen calls no
// registry's instance() and never the application object itself. Tests
// compose a host of one small fake per role and may replace any one of
// them (tests/support/FakeHost.h).
//
//   auto w = OIObject::Create<OWOptions>(UI::OWOptions, host);
//   // in the screen:
//   bg = host_->Fitted(GameHost::Fit::Panel, host_->CreateAsset("OWOptionsPanel"));  // art
//   host_->Packs().startLevel(pack, level);                                          // record
//   host_->Analytics("select_pack", rt::makeRecord({{"pack_number", pack}}));        // record
//   host_->Push(WindowIds::miGameSP);                                                // navigation
//   host_->Notes().usedSolution = true;                                              // navigation
//   host_->AdVisible(false);                                                         // ads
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
