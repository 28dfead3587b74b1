#ifndef MSREVERSE_CONVERTERS_MISSION_TEMPLATES_H_
#define MSREVERSE_CONVERTERS_MISSION_TEMPLATES_H_

// mission_templates.txt -> module_mission_templates.py.
//
// Each template holds its fields, its spawn records and its triggers.

#include <string>
#include <vector>

#include "converters/contexts.h"
#include "converters/triggers.h"

struct SpawnRecord {
  std::string entry_point;
  std::string spawn_flags;
  std::string alter_flags;
  std::string ai_flags;
  std::string troop_count;
  std::vector<std::string> items;  // the overriding items, as many as listed
};

struct MissionTemplateRecord {
  std::string id;    // token 0 of the template ("mst_...")
  std::string name;  // token 1: what references spell as "mt_" + name
  std::string flags;
  std::string mission_type;
  std::string description;
  std::vector<SpawnRecord> spawn_records;
  std::vector<TriggerRecord> triggers;
};

std::vector<MissionTemplateRecord> load_mission_templates(
    const LoadContext& context);
void resolve_mission_templates(std::vector<MissionTemplateRecord>& templates,
                               const ResolveContext& context);
// Writes the templates' list. In mode 3 the template flags, each spawn
// record's flags, alter flags and AI flags are spelled by the mission
// templates header's names (bits that no name covers as one hex number),
// a type that exactly one name of header_mission_types has by that name
// (the source then imports it; -1 and any other value stay numbers), and
// the description has a blank for each "_", laid out plainly (four blanks
// a level, a blank line between templates, no banner). Modes 0 and 1 write
// the numbers and texts as read, laid out as their listing always has been.
OutputFile write_module_mission_templates(
    const std::vector<MissionTemplateRecord>& templates,
    const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_MISSION_TEMPLATES_H_
