#include "statements/statements.h"

int32_t read_block(std::span<const std::string>, StatementBlock*) {
  return kMalformedBlock;
}
