// The resolving pass of the troops: attribute, proficiency and skill
// expressions, face keys, upgrades.
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converters/troops.h"
#include "base/output.h"
#include "base/text.h"

namespace {

// The token at `index`, or an empty text past the end of the line. The
// loader refuses short lines; this keeps a record built elsewhere safe.
std::string_view token_at(const std::vector<std::string>& tokens,
                          size_t index) {
  return index < tokens.size() ? std::string_view(tokens[index])
                               : std::string_view();
}

// One term of a troop expression: the text before and after its token.
struct Term {
  std::string_view before;
  std::string_view after;
};

constexpr Term kProficiencyTerms[] = {
    {"wp_one_handed(", ")"}, {"wp_two_handed(", ")"}, {"wp_polearm(", ")"},
    {"wp_archery(", ")"},    {"wp_crossbow(", ")"},   {"wp_throwing(", ")"},
    {"wp_firearm(", ")"},
};
constexpr Term kAttributeTerms[] = {
    {"(", ")"}, {"(", "<<8)"}, {"(", "<<16)"}, {"(", "<<24)"}, {"level(", ")"},
};
// Each skill token is one 32-bit word of the packed skill levels.
constexpr Term kSkillTerms[] = {
    {"(", ")"},     {"(", "<<32)"},  {"(", "<<64)"},
    {"(", "<<96)"}, {"(", "<<128)"}, {"(", "<<160)"},
};
static_assert(std::size(kProficiencyTerms) == kProficiencyTokens);
static_assert(std::size(kAttributeTerms) == kAttributeTokens);
static_assert(std::size(kSkillTerms) == kSkillTokens);

// The terms filled with the tokens in order, joined by "|".
std::string join_terms(std::span<const Term> terms,
                       const std::vector<std::string>& tokens) {
  std::string expression;
  for (size_t i = 0; i < terms.size(); ++i) {
    if (i > 0) expression.push_back('|');
    expression.append(terms[i].before);
    expression.append(token_at(tokens, i));
    expression.append(terms[i].after);
  }
  return expression;
}

void append_hex_word(uint64_t word, std::string& out) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (int shift = 60; shift >= 0; shift -= 4) {
    out.push_back(kDigits[(word >> shift) & 0xF]);
  }
}

// "0x" and the four words from `first` on, 16 hex digits each, the first
// word first.
std::string face_key(const std::vector<std::string>& tokens, size_t first) {
  std::string key("0x");
  for (size_t i = first; i < first + 4; ++i) {
    uint64_t word;
    parse_face_key_word(token_at(tokens, i), &word);
    append_hex_word(word, key);
  }
  return key;
}

// The id of the troop that upgrade token `token` of `troop` names. A number
// that is no position in the troop table is kept as it stands, with a
// warning. A token without leading digits reads as 0 and names the first
// troop.
std::string upgrade_target(const TroopRecord& troop, const std::string& token,
                           const std::vector<TroopRecord>& troops,
                           Reporter& reporter) {
  int32_t number = parse_int32(token);
  if (number >= 0 && static_cast<size_t>(number) < troops.size()) {
    return troops[static_cast<size_t>(number)].id;
  }
  report(reporter, MessageId::kUpgradeOutOfRange,
         {MessageArg::input(troop.id), MessageArg::input(token)});
  return token;
}

}  // namespace

bool parse_face_key_word(std::string_view token, uint64_t* word) {
  constexpr uint64_t kAllOnes = std::numeric_limits<uint64_t>::max();
  bool negative;
  size_t i = skip_space_and_sign(token, &negative);
  uint64_t magnitude = 0;
  for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
    uint64_t digit = static_cast<uint64_t>(token[i] - '0');
    if (magnitude > (kAllOnes - digit) / 10) {
      *word = kAllOnes;
      return false;
    }
    magnitude = magnitude * 10 + digit;
  }
  if (negative) {
    if (magnitude > (uint64_t{1} << 63)) {
      *word = kAllOnes;
      return false;
    }
    *word = ~magnitude + 1;
  } else {
    *word = magnitude;
  }
  return true;
}

void format_troop(TroopRecord& troop, const std::vector<TroopRecord>& troops,
                  Reporter& reporter) {
  troop.proficiencies = join_terms(kProficiencyTerms, troop.proficiency_tokens);
  troop.attributes = join_terms(kAttributeTerms, troop.attribute_tokens);
  troop.skills = join_terms(kSkillTerms, troop.skill_tokens);

  troop.face_key1 = face_key(troop.face_key_tokens, 0);
  troop.face_key2 = face_key(troop.face_key_tokens, 4);
  // The store keeps every troop until its file is written; the token lists
  // are not read again.
  std::vector<std::string>().swap(troop.proficiency_tokens);
  std::vector<std::string>().swap(troop.attribute_tokens);
  std::vector<std::string>().swap(troop.skill_tokens);
  std::vector<std::string>().swap(troop.face_key_tokens);

  // Only the one-byte text "0" means "no upgrade"; without a first target
  // the second is not looked at.
  if (troop.upgrade1 != "0") {
    troop.upgrade_target1 =
        upgrade_target(troop, troop.upgrade1, troops, reporter);
    // Whether there is a second target is decided on its token: the id that
    // the token names may itself read "0".
    const bool two_targets = troop.upgrade2 != "0";
    if (two_targets) {
      troop.upgrade_target2 =
          upgrade_target(troop, troop.upgrade2, troops, reporter);
    }
    std::string& statement = troop.upgrade_statement;
    statement.assign(two_targets ? "upgrade2(troops," : "upgrade(troops,");
    append_quoted(statement, troop.id);
    statement.push_back(',');
    append_quoted(statement, troop.upgrade_target1);
    if (two_targets) {
      statement.push_back(',');
      append_quoted(statement, troop.upgrade_target2);
    }
    statement.push_back(')');
  }

  // The cut at " 0" leaves a blank in front of every piece but the first.
  for (std::string& piece : troop.inventory) {
    piece = std::string(trim_blanks(piece));
  }
}

void format_troops(TroopTable& table, Reporter& reporter) {
  for (TroopRecord& troop : table.troops) {
    format_troop(troop, table.troops, reporter);
  }
}
