#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tables/header_names.h"

namespace {

TEST(HeaderNames, NamesByHeaderFamilyAndKindOfValue) {
  const HeaderName* primary = find_header_name("itp_primary");
  ASSERT_NE(primary, nullptr);
  EXPECT_EQ(primary->header, "header_items");
  EXPECT_EQ(primary->family, "itp_");
  EXPECT_EQ(primary->kind, HeaderNameKind::kFlag);
  EXPECT_EQ(primary->value, 0x400000u);
  EXPECT_EQ(header_of("s5"), "header_common");
  EXPECT_EQ(header_of("lt"), "header_operations");
  // Kept in the parties header, where the troops header defines it again.
  EXPECT_EQ(header_of("courage_4"), "header_parties");
  // Module-defined names and the module's helpers are no header's.
  for (std::string_view module_name : {"imodbits_cloth", "tf_guarantee_all", "wp",
                                       "knows_common", "pf_town", ""}) {
    EXPECT_EQ(find_header_name(module_name), nullptr) << module_name;
    EXPECT_EQ(header_of(module_name), "") << module_name;
  }

  struct ValueCase {
    std::string_view name;
    HeaderValueKind kind;
    uint64_t value;
    std::string_view text;
  };
  const ValueCase values[] = {
      {"no_faction", HeaderValueKind::kNegative, ~uint64_t{0}, "-1"},
      {"ti_simulate_battle", HeaderValueKind::kFloat, static_cast<uint64_t>(-5), "-5.0"},
      {"ti_once", HeaderValueKind::kFloat, 100000000, "100000000.0"},
      {"bignum", HeaderValueKind::kWide, 0, "85070591730234615865843651857942052864"},
      {"knows_tracking_1", HeaderValueKind::kWide, 0, "18446744073709551616"},
      {"itcf_force_64_bits", HeaderValueKind::kWhole, uint64_t{1} << 63,
       "9223372036854775808"},
      {"spf_is_horseman", HeaderValueKind::kTuple, 2, "2"},
  };
  for (const ValueCase& c : values) {
    const HeaderName* name = find_header_name(c.name);
    ASSERT_NE(name, nullptr) << c.name;
    EXPECT_EQ(name->value_kind, c.kind) << c.name;
    EXPECT_EQ(name->value, c.value) << c.name;
    EXPECT_EQ(name->text, c.text) << c.name;
  }

  std::vector<std::string_view> operations;
  for (const HeaderName& name : header_names("header_operations")) {
    operations.push_back(name.name);
  }
  EXPECT_EQ(operations, (std::vector<std::string_view>{"neg", "this_or_next", "lt",
                                                       "neq", "le"}));
  EXPECT_TRUE(header_names("header_unknown").empty());
  EXPECT_EQ(header_files().front(), "header_common");
  // Tuples follow their header's numeric names.
  EXPECT_EQ(header_names("header_common").back().name,
            "spf_care_agent_to_agent_distances_less");

  std::vector<std::string_view> partner;
  for (const HeaderName* name : family_names("dialog_party")) partner.push_back(name->name);
  EXPECT_EQ(partner, (std::vector<std::string_view>{
                         "anyone", "repeat_for_factions", "repeat_for_parties",
                         "repeat_for_troops", "repeat_for_100", "repeat_for_1000",
                         "plyr", "party_tpl", "auto_proceed", "multi_line",
                         "suf_other_bits"}));
  EXPECT_TRUE(family_names("tf_").empty());  // split into tf_troop and tf_text
  size_t rows = 0;
  for (const HeaderName& name : all_header_names()) {
    EXPECT_EQ(find_header_name(name.name), &name);
    ++rows;
  }
  EXPECT_EQ(rows, 2169u + 13u);  // the numeric names and the tuples
}

TEST(HeaderNames, OperationAliasesAndSharedCodes) {
  EXPECT_EQ(negated_alias(30), "lt");
  EXPECT_EQ(negated_alias(31), "neq");
  EXPECT_EQ(negated_alias(32), "le");
  for (int64_t none : {int64_t{0}, int64_t{33}, int64_t{-1}, int64_t{0x80000000} | 30}) {
    EXPECT_EQ(negated_alias(none), "") << none;
  }
  EXPECT_EQ(shared_code_name("end_try"), "try_end");
  EXPECT_EQ(shared_code_name("store_faction_of_troop"), "store_troop_faction");
  EXPECT_EQ(shared_code_name("eq"), "");
}

}  // namespace
