#include "statements/statements.h"

void write_block(const StatementBlock&, std::string&) {}
