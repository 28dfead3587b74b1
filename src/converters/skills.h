#ifndef MSREVERSE_CONVERTERS_SKILLS_H_
#define MSREVERSE_CONVERTERS_SKILLS_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// skills.txt -> module_skills.py (mode 3).
//
// The file has no header line: a count line, then one line per skill,
// "skl_ID NAME FLAGS MAXIMUM DESCRIPTION". The id is raw and may hold
// blanks; the name and the description had their blanks turned into "_"
// by the compiler, so the line is read from its right end.

struct SkillRecord {
  std::string id;  // raw, without "skl_"
  std::string name;
  std::string flags;
  std::string maximum_level;
  std::string description;
};

std::vector<SkillRecord> load_skills(const LoadContext& context);
OutputFile write_module_skills(const std::vector<SkillRecord>& skills);

#endif  // MSREVERSE_CONVERTERS_SKILLS_H_
