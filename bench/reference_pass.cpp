// The benchmark's reference pass: close to the least work that a tool of
// this kind does. Started in a mod folder, it reads every module file whole
// (or the files named as arguments), splits every line into blank-separated
// tokens, and writes the tokens back out, one line per input line, into
// reference_out/<file>. The tool's time and memory are compared with this
// pass's.
#include <sys/stat.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kModuleFiles[] = {
    "troops.txt",   "conversation.txt", "scripts.txt", "triggers.txt",
    "mission_templates.txt", "menus.txt", "strings.txt", "variables.txt",
};

bool read_whole(const std::string& path, std::string* content) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return false;
  char buffer[1 << 16];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof(buffer), in)) > 0) {
    content->append(buffer, got);
  }
  std::fclose(in);
  return true;
}

// Splits `line` at blanks into `tokens`, empty pieces dropped.
void split(std::string_view line, std::vector<std::string>* tokens) {
  tokens->clear();
  size_t start = 0;
  while (start < line.size()) {
    size_t blank = line.find(' ', start);
    if (blank == std::string_view::npos) blank = line.size();
    if (blank > start) tokens->emplace_back(line.substr(start, blank - start));
    start = blank + 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  mkdir("reference_out", 0777);
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) names.emplace_back(argv[i]);
  if (names.empty()) names.assign(std::begin(kModuleFiles), std::end(kModuleFiles));
  size_t total_tokens = 0;
  std::vector<std::string> tokens;
  for (const std::string& name : names) {
    std::string content;
    if (!read_whole(name, &content)) continue;
    std::string out;
    size_t start = 0;
    while (start < content.size()) {
      size_t feed = content.find('\n', start);
      if (feed == std::string::npos) feed = content.size();
      size_t end = feed;
      if (end > start && content[end - 1] == '\r') --end;
      split(std::string_view(content).substr(start, end - start), &tokens);
      for (size_t i = 0; i < tokens.size(); ++i) {
        if (i > 0) out.push_back(' ');
        out.append(tokens[i]);
      }
      out.append("\r\n");
      total_tokens += tokens.size();
      start = feed + 1;
    }
    std::string path = std::string("reference_out/") + name;
    std::FILE* stream = std::fopen(path.c_str(), "wb");
    if (stream == nullptr) return 1;
    std::fwrite(out.data(), 1, out.size(), stream);
    std::fclose(stream);
  }
  std::printf("%zu tokens\n", total_tokens);
  return 0;
}
