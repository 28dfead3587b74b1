// troops.txt -> the troop listing in reversed/
#include "converters/converters.h"

void load_troops() {}
void write_module_troops() {}
