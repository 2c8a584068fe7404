// Helpers for the dialog-kit tests: the shared form-test helpers (a private current folder, the
// main window as the device context, scripted message boxes, running code inside a modal loop)
// under the names these tests use.
#pragma once
#include "support/GuiTestSupport.h"

namespace kit_test {

using gui_test::MakeMainWindow;
using gui_test::PumpFor;
using gui_test::PumpUntil;
using gui_test::ScriptedBoxes;
using gui_test::TempCwd;
using gui_test::WhenModal;

}  // namespace kit_test
