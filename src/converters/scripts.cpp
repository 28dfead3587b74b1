// scripts.txt -> reversed/module_scripts.py
#include "converters/converters.h"

void load_scripts() {}
void resolve_scripts() {}
void write_module_scripts() {}
