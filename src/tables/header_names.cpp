// The lookups of the headers' names.

#include "tables/header_names.h"

#include <algorithm>
#include <iterator>

namespace {

// A header's rows in kHeaderNameRows, which keeps each header's together.
struct HeaderRange {
  std::string_view header;
  // Index of the header's first row in kHeaderNameRows; with `count` it makes the slice that
  // header_names() returns.
  uint16_t first;
  uint16_t count;
};

// A family's members in kFamilyMembers.
struct FamilyRange {
  std::string_view family;
  // An index into kFamilyMembers, which holds pointers to rows, so a family's rows need not stand
  // together in kHeaderNameRows.
  uint16_t first;
  uint16_t count;
};

#include "tables/header_names_table.inc"

// The header names as a list of views, for header_files().
struct HeaderFileList {
  std::string_view names[std::size(kHeaderRanges)];
};

constexpr HeaderFileList make_header_file_list() {
  HeaderFileList list{};
  for (size_t i = 0; i < std::size(kHeaderRanges); ++i) {
    list.names[i] = kHeaderRanges[i].header;
  }
  return list;
}

// Static storage, because header_files() hands out a span over this array.
constexpr HeaderFileList kHeaderFiles = make_header_file_list();

}  // namespace

std::span<const HeaderName> all_header_names() { return kHeaderNameRows; }

const HeaderName* find_header_name(std::string_view name) {
  // kRowsByName holds row numbers ordered by the names they lead to, so the rows themselves can
  // stay grouped by header.
  const uint16_t* end = std::end(kRowsByName);
  const uint16_t* found = std::lower_bound(
      std::begin(kRowsByName), end, name,
      [](uint16_t row, std::string_view key) {
        return kHeaderNameRows[row].name < key;
      });
  // lower_bound stops at the first name not below the key, which may be a different name or the
  // end; the end test must come first, before `found` is read.
  if (found == end || kHeaderNameRows[*found].name != name) return nullptr;
  return &kHeaderNameRows[*found];
}

std::string_view header_of(std::string_view name) {
  const HeaderName* row = find_header_name(name);
  return row == nullptr ? std::string_view() : row->header;
}

std::span<const HeaderName> header_names(std::string_view header) {
  for (const HeaderRange& range : kHeaderRanges) {
    if (range.header == header) {
      return std::span<const HeaderName>(kHeaderNameRows).subspan(range.first,
                                                                  range.count);
    }
  }
  return {};
}

std::span<const std::string_view> header_files() { return kHeaderFiles.names; }

std::span<const HeaderName* const> family_names(std::string_view family) {
  const FamilyRange* end = std::end(kFamilyRanges);
  // The search needs kFamilyRanges sorted by family, in string_view order.
  const FamilyRange* found = std::lower_bound(
      std::begin(kFamilyRanges), end, family,
      [](const FamilyRange& range, std::string_view key) {
        return range.family < key;
      });
  if (found == end || found->family != family) return {};
  return std::span<const HeaderName* const>(kFamilyMembers)
      .subspan(found->first, found->count);
}

std::span<const HeaderExtra> header_extras() { return kHeaderExtraRows; }

std::string_view negated_alias(int64_t code) {
  const HeaderName* neg = find_header_name("neg");
  // A code that already carries the neg bit is refused, as OR-ing the bit in again would change
  // nothing and could match the alias of the plain code.
  if (neg == nullptr || code < 0 ||
      (static_cast<uint64_t>(code) & neg->value)) {
    return {};
  }
  for (const HeaderExtra& extra : kHeaderExtraRows) {
    // For the code of "ge" the value sought is neg|ge, which the row of "lt" holds.
    if (extra.kind == HeaderExtraKind::kOperationAlias &&
        extra.value == (neg->value | static_cast<uint64_t>(code))) {
      return extra.name;
    }
  }
  return {};
}

std::string_view shared_code_name(std::string_view operation) {
  for (const HeaderExtra& extra : kHeaderExtraRows) {
    // Only `name` is compared, so a pair is found from both sides only when each name has a row of
    // its own.
    if (extra.kind == HeaderExtraKind::kSharedCode && extra.name == operation) {
      return extra.other;
    }
  }
  return {};
}

std::span<const OperandRoleRow> operand_role_rows() { return kOperandRoleRows; }
