// The command line, read by hand: four options and a folder do not need a
// library, and the tool depends on nothing but the standard library.
#include "driver/command_line.h"

#include <cctype>

namespace {

// Compares a lower-case copy, so "ZH" matches "zh"; the whole name must match, and "en_US" or an
// empty string gives nothing.
std::optional<Language> language_named(std::string_view name) {
  std::string lower;
  for (char c : name) {
    // The cast matters because std::tolower is undefined for negative values other than EOF, which
    // a plain char can hold for non-ASCII bytes.
    lower.push_back(
        static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  if (lower == "zh") return Language::kChinese;
  if (lower == "en") return Language::kEnglish;
  return std::nullopt;
}

// Parsing goes on after a fault, so a later --lang still picks the language in which run_tool
// tells it.
void fail(CommandLine& command_line, MessageId error,
          std::string_view argument) {
  if (command_line.error) return;  // the first fault is the one told
  command_line.error = error;
  command_line.error_argument = argument;
}

// Takes the value of `option`: after "=" in `arg`, or the next argument.
std::optional<std::string_view> option_value(
    std::string_view arg, std::string_view option,
    std::span<const std::string_view> args, size_t* i) {
  // Callers pass `arg` either equal to `option` or with "=" right behind it. For "--mode=3" the
  // value starts at 6 + 1 and is "3"; "--mode=" gives an empty value, not a missing one.
  if (arg.size() > option.size()) return arg.substr(option.size() + 1);
  if (*i + 1 >= args.size()) return std::nullopt;
  // Moving the caller's index keeps the value from being read again as a folder. A value may begin
  // with "-": "--mode --help" takes "--help" and ends in kBadMode.
  return args[++*i];
}

}  // namespace

CommandLine parse_command_line(std::span<const std::string_view> args) {
  CommandLine command_line;
  bool options_ended = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // A lone "-" and an empty argument count as folders, as does everything after "--".
    const bool is_option = !options_ended && arg.size() > 1 && arg[0] == '-';
    if (!is_option) {
      if (!command_line.mod_folder.empty()) {
        fail(command_line, MessageId::kTwoFolders, arg);
      } else {
        command_line.mod_folder = arg;
      }
      continue;
    }
    if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help" || arg == "-h") {
      command_line.help = true;
    } else if (arg == "--version") {
      command_line.version = true;
    } else if (arg == "--mode" || arg.starts_with("--mode=")) {
      std::optional<std::string_view> value =
          option_value(arg, "--mode", args, &i);
      if (!value) {
        fail(command_line, MessageId::kMissingValue, "--mode");
      } else if (value->size() != 1 || (*value)[0] < '0' || (*value)[0] > '3') {
        fail(command_line, MessageId::kBadMode, *value);
      } else {
        // The check above leaves one digit from '0' to '3', so the difference is 0 to 3.
        command_line.mode = run_mode_from_number((*value)[0] - '0');
      }
    } else if (arg == "--lang" || arg.starts_with("--lang=")) {
      std::optional<std::string_view> value =
          option_value(arg, "--lang", args, &i);
      if (!value) {
        fail(command_line, MessageId::kMissingValue, "--lang");
      } else if (std::optional<Language> language = language_named(*value)) {
        command_line.language = language;
      } else {
        fail(command_line, MessageId::kBadLanguage, *value);
      }
    } else {
      fail(command_line, MessageId::kUnknownOption, arg);
    }
  }
  return command_line;
}

std::optional<Language> language_from_environment(const char* value) {
  if (value == nullptr) return std::nullopt;
  return language_named(value);
}
