#ifndef MSREVERSE_CONVERTERS_QUESTS_H_
#define MSREVERSE_CONVERTERS_QUESTS_H_

// quests.txt -> module_quests.py (mode 3).

#include <string>
#include <vector>

#include "converters/contexts.h"

// A header line, a count line, then one line per quest, "qst_ID NAME FLAGS
// DESCRIPTION " (the line ends in a blank). The id is raw and may hold
// blanks; the name and the description had their blanks turned into "_"
// (tabs stay), so the line is read from its right end.

struct QuestRecord {
  std::string id;  // raw, without "qst_"
  std::string name;
  std::string flags;
  std::string description;
};

std::vector<QuestRecord> load_quests(const LoadContext& context);
// "quests = [...]" with (id, name, flags, description) per quest: the name
// and the description with blanks for their "_", the flags by the names of
// header_quests. The module imports header_quests, whose names the build's
// step uses too.
OutputFile write_module_quests(const std::vector<QuestRecord>& quests,
                               const WriteContext& context);

// ID_quests.py as the build writes it: "qst_<id> = <position>" per quest,
// then "qsttag_<id> = <position | 7 << 56>" per quest (the quest index
// operand). A line whose constant is no Python name is a comment that
// quotes the id, as in every ID file.
OutputFile write_quest_id_file(const std::vector<QuestRecord>& quests);

#endif  // MSREVERSE_CONVERTERS_QUESTS_H_
