// The engine's the frame loop: the one header that says what engine/loop/ offers game code.
#pragma once

// The frame loop: the World that owns scenes, objects, routines and subsystems and runs the frame
// in a fixed order, the Subsystem base of engine modules, and the BuildScope that wakes objects together.

#include "engine/loop/BuildScope.h"
#include "engine/loop/Subsystem.h"
#include "engine/loop/World.h"
