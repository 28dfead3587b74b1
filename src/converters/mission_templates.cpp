// mission_templates.txt -> reversed/module_mission_templates.py
#include "converters/converters.h"

void load_mission_templates() {}
void resolve_mission_templates() {}
void write_module_mission_templates() {}
