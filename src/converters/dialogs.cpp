// conversation.txt -> reversed/module_dialogs.py
#include "converters/converters.h"

void load_dialogs() {}
void resolve_dialogs() {}
std::string format_dialog_partner(std::string_view) { return {}; }
void write_dialog_line(const DialogLineRecord&, std::string&) {}
void write_module_dialogs() {}
