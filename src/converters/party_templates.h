#ifndef MSREVERSE_CONVERTERS_PARTY_TEMPLATES_H_
#define MSREVERSE_CONVERTERS_PARTY_TEMPLATES_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// party_templates.txt -> module_party_templates.py (mode 3). Not converted yet: the loader refuses the
// file.

struct PartyTemplateRecord {
  std::string id;
};

std::vector<PartyTemplateRecord> load_party_templates(const LoadContext& context);
OutputFile write_module_party_templates(const std::vector<PartyTemplateRecord>& records,
                                         const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_PARTY_TEMPLATES_H_
