/*
 * Defines the one constructor, which throws whenever an instance is attempted.
 */
#include "engine/core/OMobileSupportSystem.h"

#include <stdexcept>

OMobileSupportSystem::OMobileSupportSystem() { throw std::logic_error("Abstract class error."); }
