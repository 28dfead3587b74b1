// Packed fields spelled with the headers' helpers. Each spelling is
// evaluated back by a small evaluator of its own below: the helpers'
// formulas as the headers define them, every other name looked up in the
// headers' names of data/header_names/header_constants.tsv. A name that the
// headers lack, or a helper the evaluator does not know, fails the case.
#include "tables/header_helpers.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

// ---- A 256-bit number: wide enough for the headers' bignum shifted ----

struct Wide {
  // Zero from the start, so a factory or operator need write just the limbs it touches. Limb 0
  // holds bits 0 to 63, limb 3 bits 192 to 255.
  std::array<uint64_t, 4> limbs{};  // least significant first

  static Wide of(uint64_t value) {
    Wide wide;
    wide.limbs[0] = value;
    return wide;
  }
  // The position must lie in 0 to 255, as it picks the limb unchecked: bit(126) sets bit 62 of
  // limb 1.
  static Wide bit(int position) {
    Wide wide;
    wide.limbs[position / 64] = uint64_t{1} << (position % 64);
    return wide;
  }
  Wide operator|(const Wide& other) const {
    Wide wide;
    for (size_t k = 0; k < 4; ++k) wide.limbs[k] = limbs[k] | other.limbs[k];
    return wide;
  }
  Wide operator&(const Wide& other) const {
    Wide wide;
    for (size_t k = 0; k < 4; ++k) wide.limbs[k] = limbs[k] & other.limbs[k];
    return wide;
  }
  // Each result limb draws on two source limbs. For a shift by 70, limb 1 is limb 0 moved up by 6,
  // and limb 2 is limb 1 moved up by 6 with the top 6 bits of limb 0 below it. Bits pushed past
  // 255 are lost.
  Wide operator<<(int shift) const {
    Wide wide;
    for (int k = 3; k >= 0; --k) {
      const int from = k - shift / 64;
      if (from < 0) continue;
      const int offset = shift % 64;
      wide.limbs[k] = limbs[from] << offset;
      // At offset 0 there is nothing to carry over, and the shift by 64 - 0 would be undefined for
      // a 64-bit limb.
      if (offset > 0 && from > 0)
        wide.limbs[k] |= limbs[from - 1] >> (64 - offset);
    }
    return wide;
  }
  // Bits `low` to `low + width - 1` as a number (width up to 64).
  uint64_t window(int low, int width) const {
    // Taken bit by bit so that a window may straddle two limbs: window(60, 10) reads bits 60 to 63
    // of limb 0 and bits 0 to 5 of limb 1.
    uint64_t value = 0;
    for (int k = 0; k < width; ++k) {
      const int at = low + k;
      value |= ((limbs[at / 64] >> (at % 64)) & 1) << k;
    }
    return value;
  }
  bool operator==(const Wide&) const = default;
};

// A decimal text, or a hexadecimal one after "0x".
Wide parse_number(std::string_view text) {
  unsigned base = 10;
  if (text.starts_with("0x")) {
    base = 16;
    text.remove_prefix(2);
  }
  Wide wide;
  for (char c : text) {
    // wide = wide * base + digit, limb by limb.
    unsigned __int128 carry = static_cast<unsigned>(
        c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    // The limbs go from the lowest up, as each hands its overflow to the next. The 128-bit product
    // has room for limb * 16 plus the carry. A carry out of the last limb is dropped, so a number
    // must fit in 256 bits.
    for (uint64_t& limb : wide.limbs) {
      const unsigned __int128 product =
          static_cast<unsigned __int128>(limb) * base + carry;
      limb = static_cast<uint64_t>(product);
      carry = product >> 64;
    }
  }
  return wide;
}

// The headers' numeric names.
const std::map<std::string, Wide, std::less<>>& header_constants() {
  // Read once, at the first call, and shared by the tests after that. If the file cannot be opened
  // the map stays empty and lookups in it fail, rather than the load itself.
  static const std::map<std::string, Wide, std::less<>> constants = [] {
    std::map<std::string, Wide, std::less<>> read;
    std::ifstream file(std::string(MSR_SOURCE_DIR) +
                       "/data/header_names/header_constants.tsv");
    std::string line;
    std::getline(file, line);  // the column names
    while (std::getline(file, line)) {
      // The name is the second column and the value the third. Both positions point just past a
      // tab, so the name is value - 1 - name characters long.
      const size_t name = line.find('\t') + 1;
      const size_t value = line.find('\t', name) + 1;
      // parse_number knows no sign and would take the '-' for a digit.
      if (line[value] == '-') continue;  // no spelling here writes one
      // The value runs to the end of the line, and parse_number turns each character into a digit,
      // so no further column may follow it. For a repeated name the first row stays.
      read.emplace(line.substr(name, value - 1 - name),
                   parse_number(line.substr(value)));
    }
    return read;
  }();
  return constants;
}

// ---- The evaluator: names, numbers and helper calls joined by "|" ----

struct Argument {
  // One argument read both ways, as the helper is looked at only after its arguments: weight() and
  // the pack helpers use the real value, the others the whole one.
  double real = 0;
  int64_t whole = 0;
};

// A small recursive descent: evaluate() joins terms, term() reads a number, a name or a call, and
// call() applies the helper's formula. They share the cursor at_ into text_, and each leaves it
// just past what it has read. Mistakes in the text are recorded as test failures.
class Evaluator {
 public:
  // The extra names stand for those a module defines itself, such as scenes. They are looked up
  // before the headers' names, so they win where both have one.
  explicit Evaluator(std::map<std::string, Wide, std::less<>> extra = {})
      : extra_(std::move(extra)) {}

  Wide evaluate(std::string_view text) {
    text_ = text;
    at_ = 0;
    Wide value = term();
    while (at_ < text_.size() && text_[at_] == '|') {
      ++at_;
      value = value | term();
    }
    // The loop ends at the first character that is not a "|" after a term. Without this check a
    // malformed tail would be ignored and the value of the front part could pass.
    EXPECT_EQ(at_, text_.size()) << "left over in " << text_;
    return value;
  }

 private:
  // The '.' and '-' belong to a word so that 0.004 and -30 come out as one token each. A space,
  // comma, bar or parenthesis ends the word.
  static bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
  }

  std::string_view word() {
    const size_t start = at_;
    while (at_ < text_.size() && is_name_char(text_[at_])) ++at_;
    return text_.substr(start, at_ - start);
  }

  Wide name(std::string_view name) {
    // The transparent std::less<> lets the map be searched with a string_view, without building a
    // string.
    if (auto found = extra_.find(name); found != extra_.end())
      return found->second;
    auto found = header_constants().find(name);
    if (found == header_constants().end()) {
      ADD_FAILURE() << "not a header name: " << name << " in " << text_;
      // Zero stands in for the unknown name so that the rest of the text is still read; the test
      // has already failed.
      return {};
    }
    return found->second;
  }

  Wide term() {
    const std::string_view head = word();
    // A leading digit is enough to tell a number from a name. The letters of 0x1f02 are name
    // characters, so word() has taken it whole.
    if (head[0] >= '0' && head[0] <= '9') return parse_number(head);
    if (at_ >= text_.size() || text_[at_] != '(') return name(head);
    ++at_;
    std::vector<Argument> arguments;
    while (true) {
      const std::string_view token = word();
      Argument argument;
      // A '-' can begin an argument, as in max_player_rating(-30), though not a term of its own.
      if (token[0] == '-' || (token[0] >= '0' && token[0] <= '9')) {
        argument.real = std::stod(std::string(token));
        // Base 0 accepts both 100 and 0xFF000000. For a fraction it stops at the point, so 1.75
        // gives 1 here and only the real value is of use.
        argument.whole = std::stoll(std::string(token), nullptr, 0);
      } else {
        // A named argument such as blunt or pierce is taken from its lowest limb.
        argument.whole = static_cast<int64_t>(name(token).limbs[0]);
        argument.real = static_cast<double>(argument.whole);
      }
      arguments.push_back(argument);
      if (text_[at_] == ')') break;
      // The separator must be exactly a comma and one space, which holds the spellings to one
      // layout.
      EXPECT_EQ(text_.substr(at_, 2), ", ") << text_;
      at_ += 2;
    }
    ++at_;
    return call(head, arguments);
  }

  // The headers' get_byte(f).
  static uint64_t get_byte(double f) {
    // Zero stays zero, but a fraction that would truncate to 0 is raised to 1, and the result is
    // capped at 255. So 0.4 gives 102, 0.9 gives 229 (from 229.5) and 0.004 gives 1.
    if (f == 0.0) return 0;
    const int64_t scaled = static_cast<int64_t>(f * 255);
    return static_cast<uint64_t>(scaled < 1 ? 1 : scaled > 255 ? 255 : scaled);
  }

  Wide call(std::string_view helper, const std::vector<Argument>& a) {
    // term() has pushed at least one argument by now, so a[0] exists. A negative one wraps around.
    const uint64_t x = static_cast<uint64_t>(a[0].whole);
    // A marker bit that level() and carries_goods() shift along with their value, to bits 158 and
    // 174. It is no part of the field: attribute_bits() cuts it off for the level, the headers'
    // mask for the goods.
    const Wide bignum = Wide::bit(126);
    // The helpers that merely mask and shift. Several share a window, such as head_armor and
    // food_quality at bit 0 or weapon_length and shield_width at bit 70, so the value alone cannot
    // show that the right name was chosen; the tests compare the text as well.
    struct Shifted {
      std::string_view helper;
      uint64_t mask;
      int shift;
    } static const shifted[] = {
        {"head_armor", 0xFF, 0},      {"food_quality", 0xFF, 0},
        {"body_armor", 0xFF, 8},      {"leg_armor", 0xFF, 16},
        {"accuracy", 0xFF, 16},       {"difficulty", 0xFF, 32},
        {"hit_points", 0xFFFF, 40},   {"weapon_length", 0x3FF, 70},
        {"horse_scale", 0x3FF, 70},   {"shield_width", 0x3FF, 70},
        {"spd_rtng", 0xFF, 80},       {"horse_maneuver", 0xFF, 80},
        {"shoot_speed", 0x3FF, 90},   {"horse_speed", 0x3FF, 90},
        {"shield_height", 0x3FF, 90}, {"max_ammo", 0xFF, 100},
        {"abundance", 0xFF, 110},     {"wp_one_handed", 0x3FF, 0},
        {"wp_two_handed", 0x3FF, 10}, {"wp_polearm", 0x3FF, 20},
        {"wp_archery", 0x3FF, 30},    {"wp_crossbow", 0x3FF, 40},
        {"wp_throwing", 0x3FF, 50},   {"wp_firearm", 0x3FF, 60},
        {"spr_hit_points", 0xFF, 20}, {"spr_use_time", 0xFF, 28},
    };
    for (const Shifted& row : shifted) {
      if (row.helper == helper) return Wide::of(x & row.mask) << row.shift;
    }
    // The kilos become whole quarters in bits 24 to 31: 1.75 gives 7.
    if (helper == "weight") {
      return Wide::of(
                 static_cast<uint64_t>(static_cast<int64_t>(4.0 * a[0].real)) &
                 0xFF)
             << 24;
    }
    if (helper == "swing_damage" || helper == "thrust_damage" ||
        helper == "horse_charge") {
      // horse_charge() takes no damage type, which then counts as 0.
      const uint64_t type =
          a.size() > 1 ? static_cast<uint64_t>(a[1].whole) : 0;
      // The low 8 bits are the damage and the two above them its type: swing_damage(14, blunt) is
      // 2 << 8 | 14, or 526, placed at bit 50.
      return Wide::of(((type << 8) | (x & 0xFF)) & 0x3FF)
             << (helper == "swing_damage" ? 50 : 60);
    }
    if (helper == "level")
      return (bignum | Wide::of(std::min<uint64_t>(x, 255))) << 32;
    // The entry point fills bits 16 to 23, above the scene number: entry(52) is 3407872, and with
    // scene 146 the field is 3408018.
    if (helper == "entry") return Wide::of((x << 16) & 0xFF0000);
    // Stored as the distance below 100, in bits 8 to 15: -30 gives 130 << 8, which is 33280. The
    // lowest rating that fits is -155, stored as 255.
    if (helper == "max_player_rating") {
      return Wide::of(static_cast<uint64_t>((100 - a[0].whole) << 8) & 0xFF00);
    }
    if (helper == "menu_text_color") return Wide::of(x) << 32;
    if (helper == "carries_goods") {
      return ((bignum | Wide::of(x)) << 48) & name("pf_carry_goods_mask");
    }
    if (helper == "acf_anim_length") return Wide::of((x << 24) & 0xFF000000);
    if (helper == "other") return Wide::of(x) << 20;
    if (helper == "pack2f" || helper == "pack4f") {
      // The first argument becomes the lowest byte: pack2f(0.4, 0.9) is 102 | 229 << 8, or 58726.
      uint64_t word = 0;
      for (size_t k = 0; k < a.size(); ++k)
        word |= get_byte(a[k].real) << (8 * k);
      EXPECT_EQ(a.size(), helper == "pack2f" ? 2u : 4u) << text_;
      return Wide::of(word);
    }
    ADD_FAILURE() << "not a header helper: " << helper << " in " << text_;
    return {};
  }

  std::map<std::string, Wide, std::less<>> extra_;
  std::string_view text_;
  size_t at_ = 0;
};

// For spellings that need no names beyond the headers' own.
Wide evaluate(std::string_view text) { return Evaluator().evaluate(text); }

// ---- Item stats ----

using Printed = std::array<uint64_t, 13>;  // weight in quarters

// What the items step prints from the number: the headers' get_* readers.
Printed printed_stats(const Wide& y) {
  const uint64_t abundance = y.window(110, 8);
  // The order is that of the fields in stats_of(). The hit points (bits 40 to 55) and the swing
  // damage (bits 50 to 59) overlap in six bits, so a swing damage of 526 alone also prints 14 <<
  // 10 = 14336 hit points.
  return {y.window(24, 8), abundance == 0 ? 100 : abundance, y.window(0, 8),
          y.window(8, 8),  y.window(16, 8), y.window(32, 8),  y.window(40, 16),
          y.window(80, 8), y.window(90, 10), y.window(70, 10), y.window(100, 8),
          y.window(60, 10), y.window(50, 10)};
}

// Turns the positions of a Printed into named fields, so this list must keep the order of
// printed_stats(). The cast makes uint64_t(-1) a plain -1, which is how a negative stat gets into
// the tests.
ItemStatWindows stats_of(const Printed& p) {
  ItemStatWindows s;
  int* fields[] = {&s.weight_quarters, &s.abundance,     &s.head_armor,
                   &s.body_armor,      &s.leg_armor,     &s.difficulty,
                   &s.hit_points,      &s.speed_rating,  &s.missile_speed,
                   &s.weapon_length,   &s.max_ammo,      &s.thrust_damage,
                   &s.swing_damage};
  for (size_t k = 0; k < p.size(); ++k) *fields[k] = static_cast<int>(p[k]);
  return s;
}

// The food flag is a bit above the type numbers, so both fit in one value. It turns head_armor(40)
// into food_quality(40) for goods, but not for a book.
constexpr uint64_t kHorse = 1, kOneHanded = 2, kShield = 7, kGoods = 11,
                   kPistol = 16, kMusket = 17, kBook = 20, kFood = 0x80000;

// The same window is spelled differently by item type: bit 80 is spd_rtng() on a club and
// horse_maneuver() on a horse, bit 16 is accuracy() on a pistol and leg_armor() on a one-handed
// weapon.
TEST(HeaderHelpers, ItemStatsTakeTheHelpersOfTheItemType) {
  struct Case {
    uint64_t flags;
    Printed held;  // as the loader holds them, abundance 0 for 100
    std::string_view spelling;
    // It differs from the held stats where windows overlap: the shield's 1200 hit points have bit
    // 10 set, which is bit 50 of the number, so a swing damage of 1 is printed.
    Printed printed;  // what the compiler prints from the spelling
  } cases[] = {
      // The bone club of the items section: 1.75 kilos are 7 quarters.
      {kOneHanded,
       {7, 0, 0, 0, 0, 0, 0, 98, 0, 70, 0, 0, 526},
       "weight(1.75)|spd_rtng(98)|weapon_length(70)|swing_damage(14, blunt)",
       {7, 100, 0, 0, 0, 0, 14336, 98, 0, 70, 0, 0, 526}},
      // Hit points with the swing damage's shared bits, held either way.
      {kOneHanded,
       {0, 0, 0, 0, 0, 0, 14816, 0, 0, 0, 0, 0, 526},
       "hit_points(480)|swing_damage(14, blunt)",
       {0, 100, 0, 0, 0, 0, 14816, 0, 0, 0, 0, 0, 526}},
      {kOneHanded,
       {0, 0, 0, 0, 0, 0, 480, 0, 0, 0, 0, 0, 526},
       "hit_points(480)|swing_damage(14, blunt)",
       {0, 100, 0, 0, 0, 0, 14816, 0, 0, 0, 0, 0, 526}},
      {kOneHanded,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x11A, 0x19},
       "thrust_damage(26, pierce)|swing_damage(25, cut)",
       {0, 100, 0, 0, 0, 0, 25 << 10, 0, 0, 0, 0, 0x11A, 0x19}},
      {kOneHanded,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x100, 0x30A},
       "thrust_damage(0, pierce)|swing_damage(10, 3)",
       {0, 100, 0, 0, 0, 0, 10 << 10, 0, 0, 0, 0, 0x100, 0x30A}},
      {kHorse,
       {0, 90, 0, 14, 0, 1, 100, 39, 37, 100, 0, 9, 0},
       "abundance(90)|body_armor(14)|difficulty(1)|hit_points(100)|"
       "horse_maneuver(39)|horse_speed(37)|horse_scale(100)|horse_charge(9)",
       {0, 90, 0, 14, 0, 1, 100, 39, 37, 100, 0, 9, 0}},
      // A charge with a damage type is no horse_charge().
      {kHorse,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x109, 0},
       "thrust_damage(9, pierce)",
       {0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x109, 0}},
      {kGoods | kFood,
       {4, 0, 40, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0},
       "weight(1)|food_quality(40)|max_ammo(50)",
       {4, 100, 40, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0}},
      {kGoods,
       {4, 0, 40, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0},
       "weight(1)|head_armor(40)|max_ammo(50)",
       {4, 100, 40, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0}},
      {kBook | kFood,
       {4, 20, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       "weight(1)|abundance(20)|head_armor(40)",
       {4, 20, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {kShield,
       {10, 0, 0, 10, 0, 0, 1200, 96, 50, 40, 0, 0, 0},
       "weight(2.5)|body_armor(10)|hit_points(1200)|spd_rtng(96)|"
       "shield_height(50)|shield_width(40)",
       {10, 100, 0, 10, 0, 0, 1200, 96, 50, 40, 0, 0, 1}},
      {kPistol,
       {6, 0, 0, 0, 3, 0, 0, 0, 0, 0, 1, 0x11A, 0},
       "weight(1.5)|accuracy(3)|max_ammo(1)|thrust_damage(26, pierce)",
       {6, 100, 0, 0, 3, 0, 0, 0, 0, 0, 1, 0x11A, 0}},
      {kMusket,
       {0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0},
       "accuracy(3)",
       {0, 100, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}},
      {kOneHanded,
       {0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0},
       "leg_armor(3)",
       {0, 100, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}},
      {kOneHanded, {}, "0", {0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {kHorse,
       {255, 255, 255, 255, 255, 255, 1023, 255, 1023, 1023, 255, 1023, 1023},
       "weight(63.75)|abundance(255)|head_armor(255)|body_armor(255)|"
       "leg_armor(255)|difficulty(255)|hit_points(1023)|horse_maneuver(255)|"
       "horse_speed(1023)|horse_scale(1023)|max_ammo(255)|"
       "thrust_damage(255, 3)|swing_damage(255, 3)",
       {255, 255, 255, 255, 255, 255, 65535, 255, 1023, 1023, 255, 1023, 1023}},
  };
  for (const Case& c : cases) {
    std::string out = "[";  // what came before stays
    ASSERT_TRUE(append_item_stat_helpers(out, stats_of(c.held), c.flags));
    EXPECT_EQ(out.substr(0, 1), "[");
    // The text is compared first, then the expected spelling is evaluated, so the table's own two
    // columns are checked against each other too.
    EXPECT_EQ(out.substr(1), c.spelling);
    EXPECT_EQ(printed_stats(evaluate(c.spelling)), c.printed) << c.spelling;
  }
}

// Each row has one stat just past its window (256 for 8 bits, 1024 for 10, 65536 for 16) or below
// zero. A refusal must leave the output as it was, with no half-written helpers.
TEST(HeaderHelpers, ItemStatsBeyondTheirWindowsHaveNoSpelling) {
  const Printed cases[] = {
      {256, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 256, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 65536, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1024, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, uint64_t(-1)},
  };
  for (const Printed& held : cases) {
    std::string out = "x";
    EXPECT_FALSE(append_item_stat_helpers(out, stats_of(held), kOneHanded));
    EXPECT_EQ(out, "x");
  }
}

// The weight the game holds, exactly, in its shortest form; int(4.0*w)
// takes it back to the quarters.
TEST(HeaderHelpers, WeightsAreTheirQuartersExactly) {
  const std::pair<int, std::string_view> texts[] = {
      {1, "0.25"}, {2, "0.5"}, {3, "0.75"}, {4, "1"}, {5, "1.25"},
      {7, "1.75"}, {10, "2.5"}, {12, "3"}, {41, "10.25"}, {255, "63.75"},
  };
  for (const auto& [quarters, text] : texts) {
    // Only the weight is set, and the expected text holds nothing else: a stat left at its default
    // must not be spelled.
    ItemStatWindows stats;
    stats.weight_quarters = quarters;
    std::string out;
    append_item_stat_helpers(out, stats, kGoods);
    EXPECT_EQ(out, "weight(" + std::string(text) + ")");
  }
  // Zero is left out because a weight of 0 gets no weight() at all.
  for (int quarters = 1; quarters <= 255; ++quarters) {
    ItemStatWindows stats;
    stats.weight_quarters = quarters;
    std::string out;
    append_item_stat_helpers(out, stats, kGoods);
    EXPECT_EQ(evaluate(out).window(24, 8), static_cast<uint64_t>(quarters))
        << out;
    // The first 7 characters are "weight(", and stod stops at the closing parenthesis. Quarters
    // are exact in binary, so an exact comparison is right here.
    EXPECT_EQ(std::stod(out.substr(7)) * 4, quarters) << out;
  }
}

// ---- Troops ----

// The bits that the troops step reads of the attribute field.
uint64_t attribute_bits(const Wide& value) { return value.window(0, 40); }

// Four attributes of one byte each and the level above them at bit 32. The values 3 and 30 have
// names while 1, 2 and 31 have none; such bytes are gathered into one number at the end, as 2 and
// 31 << 8 become 0x1f02.
TEST(HeaderHelpers, TroopAttributesAreNamesAndLevel) {
  struct Case {
    std::array<uint64_t, 5> values;
    std::string_view spelling;
    uint64_t field;
  } cases[] = {
      // The module's def_attrib|level(2).
      {{7, 5, 4, 4, 2}, "str_7|agi_5|int_4|cha_4|level(2)", 8657306887},
      {{3, 30, 0, 0, 255}, "str_3|agi_30|level(255)", 0xFF00001E03},
      {{2, 31, 0, 30, 0}, "cha_30|0x1f02", 0x1E001F02},
      {{1, 0, 0, 0, 12}, "level(12)|0x1", 0xC00000001},
      {{0, 0, 0, 0, 0}, "0", 0},
  };
  for (const Case& c : cases) {
    std::string out;
    ASSERT_TRUE(append_troop_attribute_names(out, c.values));
    EXPECT_EQ(out, c.spelling);
    EXPECT_EQ(attribute_bits(evaluate(out)), c.field) << out;
  }
  // Each byte value in each of the four places, named or not, must come back. The level stays at
  // 1, which adds 1 << 32 to the expected field.
  for (int position = 0; position < 4; ++position) {
    for (uint64_t byte = 0; byte <= 255; ++byte) {
      std::array<uint64_t, 5> values{0, 0, 0, 0, 1};
      values[position] = byte;
      std::string out;
      ASSERT_TRUE(append_troop_attribute_names(out, values));
      EXPECT_EQ(attribute_bits(evaluate(out)),
                (byte << (8 * position)) | (uint64_t{1} << 32))
          << out;
    }
  }
  // 256 would run over into the next attribute, or past the level's 8 bits, so there is no
  // spelling and nothing is written.
  for (const std::array<uint64_t, 5>& values :
       {std::array<uint64_t, 5>{256, 0, 0, 0, 0},
        std::array<uint64_t, 5>{0, 0, 0, 0, 256}}) {
    std::string out;
    EXPECT_FALSE(append_troop_attribute_names(out, values));
    EXPECT_EQ(out, "");
  }
}

TEST(HeaderHelpers, TroopProficienciesAreTheHeadersHelpersNeverWp) {
  struct Case {
    std::array<uint64_t, 7> values;
    std::string_view spelling;
  } cases[] = {
      // wp_melee(100) of the module, checked: 115445880.
      {{120, 100, 110, 0, 0, 0, 0},
       "wp_one_handed(120)|wp_two_handed(100)|wp_polearm(110)"},
      {{90, 90, 90, 90, 90, 90, 0},
       "wp_one_handed(90)|wp_two_handed(90)|wp_polearm(90)|wp_archery(90)|"
       "wp_crossbow(90)|wp_throwing(90)"},
      {{0, 0, 0, 0, 0, 0, 1023}, "wp_firearm(1023)"},
      {{}, "0"},
  };
  for (const Case& c : cases) {
    std::string out;
    ASSERT_TRUE(append_troop_proficiency_helpers(out, c.values));
    EXPECT_EQ(out, c.spelling);
    // The field is put together here without the helpers, 10 bits for each proficiency. The
    // seventh starts at bit 60 and so crosses into the second limb, which a plain 64-bit number
    // could not hold.
    Wide field;
    for (size_t k = 0; k < 7; ++k)
      field = field | (Wide::of(c.values[k]) << int(10 * k));
    EXPECT_EQ(evaluate(out), field) << out;
  }
  // 120 + (100 << 10) + (110 << 20) is 115445880. This relies on the first case staying first.
  EXPECT_EQ(evaluate(cases[0].spelling), Wide::of(115445880));
  std::string out;
  // 1024 needs an eleventh bit, which belongs to the next proficiency.
  EXPECT_FALSE(
      append_troop_proficiency_helpers(out, std::array<uint64_t, 7>{0, 1024}));
  EXPECT_EQ(out, "");
}

// The skill table against the headers' skl_ numbers and knows_ names.
TEST(HeaderHelpers, SkillNamesAreTheHeadersSkills) {
  // Counted so that an empty or shortened table of constants cannot pass by having nothing to loop
  // over.
  int skills = 0;
  for (const auto& [name, value] : header_constants()) {
    if (!name.starts_with("skl_")) continue;
    ++skills;
    const int skill = static_cast<int>(value.limbs[0]);
    EXPECT_EQ(header_skill_name(skill), name.substr(4));
    for (int level = 1; level <= 10; ++level) {
      const auto knows = header_constants().find("knows_" + name.substr(4) +
                                                 "_" + std::to_string(level));
      // Asserted, not merely expected, because the next line reads through the iterator.
      ASSERT_NE(knows, header_constants().end()) << name << " " << level;
      // Each skill has 4 bits, so level 2 of skill 12 is 2 << 48. The highest skill, 41, begins at
      // bit 164.
      EXPECT_EQ(knows->second, Wide::of(level) << (4 * skill));
    }
  }
  EXPECT_EQ(skills, 42);
  // Just outside 0 to 41 on either side, the name is empty.
  EXPECT_EQ(header_skill_name(42), "");
  EXPECT_EQ(header_skill_name(-1), "");
}

// Six words of 32 bits hold eight skills each, the first in the lowest digit: 0x112 is trade 2,
// leadership 1 and prisoner management 1. The 0x500 in the last word is level 5 at bit 168, the
// place of skill 42.
TEST(HeaderHelpers, TroopSkillsAreKnowsNames) {
  struct Case {
    std::array<uint64_t, 6> words;
    std::string_view spelling;
  } cases[] = {
      // knows_common|knows_riding_2 of the module: riding 1|2 is 3.
      {{0x112, 0x20000, 0, 3, 0, 0},
       "knows_trade_2|knows_leadership_1|knows_prisoner_management_1|"
       "knows_inventory_management_2|knows_riding_3"},
      {{0xA0, 0, 0, 0, 0x10000, 0}, "knows_leadership_10|knows_ironflesh_1"},
      // Level 11 has no name, nor has skill 42: one number for both.
      {{0xB1, 0, 0, 0, 0, 0x500},
       "knows_trade_1|0x50000000000000000000000000000000000000000b0"},
      {{}, "0"},
  };
  for (const Case& c : cases) {
    std::string out;
    ASSERT_TRUE(append_troop_skill_names(out, c.words));
    EXPECT_EQ(out, c.spelling);
    Wide field;
    for (size_t k = 0; k < 6; ++k)
      field = field | (Wide::of(c.words[k]) << int(32 * k));
    EXPECT_EQ(evaluate(out), field) << out;
  }
  // The same field as one decimal number. It is far wider than 64 bits, so it has to go through
  // parse_number().
  EXPECT_EQ(evaluate(cases[0].spelling),
            parse_number("237684487542793575730585272594"));
  std::string out;
  // A word above 32 bits would spill into the skills of the next one.
  EXPECT_FALSE(
      append_troop_skill_names(out, std::array<uint64_t, 6>{0, 0x100000000}));
  EXPECT_EQ(out, "");
}

// The low 16 bits are the scene's number and the next 8 its entry point. No spelling comes out
// when the entry point exceeds 8 bits, the field is negative, or site and number disagree: a name
// given for scene number 0, or a number without a name.
TEST(HeaderHelpers, TroopSceneTakesItsEntryPoint) {
  Evaluator scenes({{"scn_town_5_arena", Wide::of(146)},
                    {"scn_town_13_tavern", Wide::of(110)}});
  struct Case {
    int64_t field;
    std::string_view site;
    std::string_view spelling;  // empty: no spelling
  } cases[] = {
      {3408018, "scn_town_5_arena", "scn_town_5_arena|entry(52)"},
      {589934, "scn_town_13_tavern", "scn_town_13_tavern|entry(9)"},
      {146, "scn_town_5_arena", "scn_town_5_arena"},
      {0x30000, "", "entry(3)"},
      {0, "", "0"},
      {0x1000000, "", ""},
      {-1, "scn_town_5_arena", ""},
      {0x30000, "scn_town_5_arena", ""},
      {146, "", ""},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(append_troop_scene_entry(out, c.field, c.site),
              !c.spelling.empty());
    EXPECT_EQ(out, c.spelling);
    // Evaluated with the scene names given above, which the headers' table is not relied on to
    // have.
    if (!out.empty()) {
      EXPECT_EQ(scenes.evaluate(out), Wide::of(c.field)) << out;
    }
  }
}

// ---- Helpers of one window ----

TEST(HeaderHelpers, WindowHelpersSpellTheirBitsAndSayWhich) {
  struct Case {
    WindowHelper helper;
    uint64_t field;
    std::string_view spelling;  // empty: the bits stay with the caller
  } cases[] = {
      {WindowHelper::kMaxPlayerRating, 33280, "max_player_rating(-30)"},
      {WindowHelper::kMaxPlayerRating, 0xFF01, "max_player_rating(-155)"},
      {WindowHelper::kMaxPlayerRating, 0x101, "max_player_rating(99)"},
      {WindowHelper::kMaxPlayerRating, 1, ""},
      {WindowHelper::kMenuTextColor, 18374686479671624192u,
       "menu_text_color(0xFF000000)"},
      {WindowHelper::kMenuTextColor, 0x12300000200,
       "menu_text_color(0x00000123)"},
      {WindowHelper::kCarriesGoods, 562949953421319, "carries_goods(2)"},
      // Bits 56 to 63 are carries_gold(), which cannot run: not spelled.
      {WindowHelper::kCarriesGoods, 0x0502000000000007, "carries_goods(2)"},
      {WindowHelper::kCarriesGoods, 0x0500000000000007, ""},
      {WindowHelper::kSprUseTime, 536971264, "spr_use_time(2)"},
      {WindowHelper::kSprHitPoints, 536971264, ""},
      // Flags inside the hit-point window stay flags unless other bits are set.
      {WindowHelper::kSprHitPoints, 0x03310000, ""},
      {WindowHelper::kSprHitPoints, 0x03510000, "spr_hit_points(53)"},
      {WindowHelper::kSprHitPoints, 0x0FF00000, "spr_hit_points(255)"},
      {WindowHelper::kAcfAnimLength, 0x64000100, "acf_anim_length(100)"},
      {WindowHelper::kOther, 0x1005FFFF, "other(256)"},
      {WindowHelper::kOther, 0x100000000, ""},
  };
  for (const Case& c : cases) {
    std::string out;
    // The return value tells the caller which bits the helper has taken, so that the rest can be
    // spelled otherwise. From 0x0502000000000007, carries_goods(2) takes the 2 at bit 48 and
    // leaves both the 5 at bit 56 and the 7.
    const uint64_t covered = append_window_helper(out, c.helper, c.field);
    EXPECT_EQ(out, c.spelling);
    if (out.empty()) {
      EXPECT_EQ(covered, 0u) << c.field;
    } else {
      EXPECT_EQ(evaluate(out), Wide::of(c.field & covered)) << out;
      // A helper that covers no set bit would be noise in the spelling.
      EXPECT_NE(covered & c.field, 0u) << out;
    }
  }
  // The checked menu: the rest of its bits is one header flag.
  EXPECT_EQ(evaluate("menu_text_color(0xFF000000)|mnf_disable_all_keys"),
            Wide::of(18374686479671624192u));
}

// ---- Animation sequences ----

TEST(HeaderHelpers, PackWordsAreFloatsThatGiveBackTheirBytes) {
  // Two floats are enough while the upper two bytes are zero; otherwise all four are written,
  // lowest byte first, so 0x80FF0001 reads 0.004, 0, 1, 0.502. A zero word and one above 32 bits
  // have no spelling.
  struct Case {
    uint64_t word;
    std::string_view spelling;  // empty: no spelling
  } cases[] = {
      {58726, "pack2f(0.4, 0.9)"},
      {0xFF00, "pack2f(0, 1)"},
      {0x80FF0001, "pack4f(0.004, 0, 1, 0.502)"},
      {0x10000, "pack4f(0, 0, 0.004, 0)"},
      {0, ""},
      {0x100000000, ""},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(append_pack_floats(out, c.word), !c.spelling.empty());
    EXPECT_EQ(out, c.spelling);
  }
  for (int position = 0; position < 4; ++position) {
    // Starts at 1, since a word of zero is refused. One byte is set at a time, which tries each
    // value in each place.
    for (uint64_t byte = 1; byte <= 255; ++byte) {
      const uint64_t word = byte << (8 * position);
      std::string out;
      ASSERT_TRUE(append_pack_floats(out, word));
      EXPECT_EQ(evaluate(out), Wide::of(word)) << out;
      // Three decimals always reach a byte's window.
      EXPECT_LE(out.size(), std::string_view("pack4f(0, 0, 0, 0.502)").size())
          << out;
    }
  }
}

}  // namespace
