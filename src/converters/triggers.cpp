// triggers.txt -> reversed/module_triggers.py, and the trigger operations
// shared with the mission templates.
#include "converters/converters.h"

bool parse_trigger(const std::vector<std::string>&, TriggerRecord*) {
  return false;
}
void resolve_trigger(TriggerRecord&) {}
void write_trigger(const TriggerRecord&, std::string&) {}
void load_triggers() {}
void resolve_triggers() {}
void write_module_triggers() {}
