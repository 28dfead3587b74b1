#ifndef MSREVERSE_CONVERTERS_STRINGS_H_
#define MSREVERSE_CONVERTERS_STRINGS_H_

// strings.txt -> module_strings.py: each string's id and text.

#include <string>
#include <vector>

#include "converters/contexts.h"

struct StringRecord {
  std::string id;    // identifier token less its "str_" prefix
  std::string text;  // second token, or empty
};

// Reads strings.txt (see strings.cpp for the rule that tells an empty text
// from a record split over lines); an empty file holds no strings.
std::vector<StringRecord> load_strings(const LoadContext& context);
// Writes the strings' list; in mode 3 each text has a blank for each "_",
// which the compiler turns back into the same bytes.
OutputFile write_module_strings(const std::vector<StringRecord>& strings,
                                const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_STRINGS_H_
