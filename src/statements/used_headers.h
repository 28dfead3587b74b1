#ifndef MSREVERSE_STATEMENTS_USED_HEADERS_H_
#define MSREVERSE_STATEMENTS_USED_HEADERS_H_

// The headers whose names a source writes, as a set of places in
// tables/header_names.h's header_files(): the resolver adds a header per
// name it spells, and the writer imports each one that its own lines miss.

#include <cstddef>
#include <cstdint>

struct UsedHeaders {
  // The most headers that a set holds; header_files() has fewer.
  static constexpr size_t kMost = 64;

  uint64_t bits = 0;  // bit k: header_files()[k]

  void add(UsedHeaders other) { bits |= other.bits; }
  bool has(size_t header) const {
    return header < kMost && ((bits >> header) & 1) != 0;
  }
};

#endif  // MSREVERSE_STATEMENTS_USED_HEADERS_H_
