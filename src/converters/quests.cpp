// quests.txt -> reversed/module_quests.py
#include "converters/quests.h"

#include "converters/layout.h"

std::vector<QuestRecord> load_quests(const LoadContext& /*context*/) {
  TextFile file = open_module_file("quests.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

OutputFile write_module_quests(const std::vector<QuestRecord>& /*records*/,
                                const WriteContext& /*context*/) {
  return {"module_quests.py", {}};
}
