#pragma once
// The maintainer's view of a save file: its tree printed as JSON. A typed
// object carries its class alias as "$class", a date is {"$date": ms}, an
// array with associative members is an object with its dense part under
// "$dense". An array or object that the file shares is printed in full at
// its first place only; every later place holds {"$ref": pointer}, the JSON
// pointer (RFC 6901) to that first place, so the output grows with the file
// and not with the number of paths through its shared parts.

#include <iosfwd>
#include <string>

#include "runtime/core/Value.h"

// Prints the save file at path to out and gives 0; on a missing or damaged
// file writes one line saying why to err and gives 1.
int dumpSave(const std::string& path, std::ostream& out, std::ostream& err);

// One value as indented JSON, in the form above.
std::string saveTreeJson(const rt::Value& v);
