#ifndef MSREVERSE_FUZZ_PYTHON_SOURCE_CHECK_H_
#define MSREVERSE_FUZZ_PYTHON_SOURCE_CHECK_H_

// The fuzz targets' check that a written source holds no input byte outside its
// literals.

#include <string>
#include <string_view>

// A lexical check of a written Python source: every byte outside string
// literals and plain numbers must be the writer's own. Allowed there are
// white space (blank, tab, CR LF), the brackets and operators that the
// writers use, the names that the tool itself spells (operation names,
// operand kinds, trigger timing names, dialog partner flags, import lines,
// the headers' names and the helpers that mode 3 writes)
// and the fixed comment lines (coding line, banners). String literals must
// end on their line; brackets must balance.
//
// The source must also pass `check_utf8_text`. Returns an empty text when
// the source passes, otherwise a description of the first offence with its
// line number (counted from 1).
std::string check_python_source(std::string_view source);

// A check of a written file's encoding: a text that holds a byte above
// ASCII starts with the line "# -*- coding: utf-8 -*-" and is well-formed
// UTF-8 throughout, as Python 2 needs to read it back and as editors show
// it. Returns an empty text when the text passes, otherwise a description of
// the first offence with its line number (counted from 1).
std::string check_utf8_text(std::string_view text);

#endif  // MSREVERSE_FUZZ_PYTHON_SOURCE_CHECK_H_
