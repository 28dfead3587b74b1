// The one state of the current run, made anew for each run.
#include "driver/run_state.h"

namespace {

RunState& state_instance() {
  static RunState* state = new RunState;
  return *state;
}

}  // namespace

RunState& run_state() { return state_instance(); }

void reset_run_state() { state_instance() = RunState(); }
