#ifndef MSREVERSE_CONVERTERS_SKILLS_H_
#define MSREVERSE_CONVERTERS_SKILLS_H_

// skills.txt -> module_skills.py (mode 3).

#include <string>
#include <vector>

#include "converters/contexts.h"

// The file has no header line: a count, then per skill "skl_ID NAME FLAGS
// MAXIMUM DESCRIPTION", which the compiler writes on a line of its own. The
// id is raw and may hold blanks; the name and the description had their
// blanks turned into "_" by the compiler, so such a line is read from its
// right end. A skill laid out otherwise is read as the game reads it, as
// tokens (the id one token).

struct SkillRecord {
  std::string id;  // raw, without "skl_"
  std::string name;
  std::string flags;
  std::string maximum_level;
  std::string description;
};

// Reads skills.txt from the current directory: the count's skills, and a
// notice of what follows them. Throws the file's format error at a token
// that is not what its field needs, and the cut-short error where the file
// ends inside a skill.
std::vector<SkillRecord> load_skills(const LoadContext& context);
// "skills = [...]" with (id, name, flags, maximum level, description) per
// skill: the name and the description with blanks for their "_", the flags
// by the names of header_skills, which the module imports.
OutputFile write_module_skills(const std::vector<SkillRecord>& skills);

#endif  // MSREVERSE_CONVERTERS_SKILLS_H_
