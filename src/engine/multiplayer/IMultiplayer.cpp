#include "engine/multiplayer/IMultiplayer.h"

// Out of line, so that the interface's vtable has one home.
IMultiplayer::~IMultiplayer() = default;
