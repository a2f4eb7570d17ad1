// The engine's the headless host: the one header that says what engine/host/ offers game code.
#pragma once

// Running headless: the test host (virtual clock, injected input, throw-away preferences), the
// scenario runner and its dumps, and the providers features add their own fields with.

#include "engine/host/Clickables.h"
#include "engine/host/DumpPath.h"
#include "engine/host/HostFolder.h"
#include "engine/host/ObjectProviders.h"
#include "engine/host/ScenarioDumps.h"
#include "engine/host/ScenarioLine.h"
#include "engine/host/ScenarioRunner.h"
#include "engine/host/ScriptFile.h"
#include "engine/host/StateProviders.h"
#include "engine/host/TestHost.h"
#include "engine/host/WebDumps.h"
