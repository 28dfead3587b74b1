#ifndef MSREVERSE_CONVERTERS_QUESTS_H_
#define MSREVERSE_CONVERTERS_QUESTS_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// quests.txt -> module_quests.py (mode 3). Not converted yet: the loader refuses the
// file.

struct QuestRecord {
  std::string id;
};

std::vector<QuestRecord> load_quests(const LoadContext& context);
OutputFile write_module_quests(const std::vector<QuestRecord>& records,
                                const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_QUESTS_H_
