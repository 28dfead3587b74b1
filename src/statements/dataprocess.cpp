#include "statements/statements.h"

void resolve_statement(Statement&) {}
void resolve_block(StatementBlock&) {}
