#ifndef MSREVERSE_CONVERTERS_STORE_H_
#define MSREVERSE_CONVERTERS_STORE_H_

#include <vector>

#include "converters/converters.h"
#include "converters/skills.h"
#include "statements/statements.h"

// Every loaded record, by value, in file order: a record's number is its
// position in its table, counted from 0.
struct ModuleStore {
  TroopTable troops;
  DialogTable dialogs;
  std::vector<ScriptRecord> scripts;
  std::vector<TriggerRecord> triggers;
  std::vector<MissionTemplateRecord> mission_templates;
  std::vector<MenuRecord> menus;
  std::vector<StringRecord> strings;
  // The object files of mode 3.
  std::vector<SkillRecord> skills;
};

// The names that statements refer to records of the store by: string ids
// (tag 3), troop ids (5), mission template names (11), menu ids (12) and
// script ids (13). The lists view the store's texts.
void add_store_names(const ModuleStore& store, OperandNames* names);

#endif  // MSREVERSE_CONVERTERS_STORE_H_
