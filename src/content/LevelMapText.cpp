#include "content/LevelMapText.h"

#include <charconv>

namespace {

std::string Header(int level) { return std::to_string(level) + "="; }

std::vector<std::string> SplitAt(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

std::optional<std::vector<std::string>> LevelMapText::CutSection(std::string_view file, int level) {
  const std::string header = Header(level);
  const size_t a = file.find(header);
  if (a == std::string_view::npos) return std::nullopt;
  const size_t s = a + header.size();

  size_t e = file.find(Header(level + 1), s);
  if (e == std::string_view::npos) {
    // Only the last section of a file may run to its end.
    if (level % 100 != 0) return std::nullopt;
    e = file.size();
  }
  if (e < s + 2) return std::nullopt;
  std::vector<std::string> lists = SplitAt(file.substr(s, e - s - 2), '.');
  if (lists.size() < 2) return std::nullopt;
  lists.resize(2);
  return lists;
}

std::vector<int32_t> LevelMapText::ParseReversedList(std::string_view text) {
  std::vector<std::string> elements = SplitAt(text, ',');
  std::vector<int32_t> list;
  list.reserve(elements.size());
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    std::string_view element = *it;
    // Accept what a lenient integer parser accepts: surrounding blanks and a leading '+'.
    while (!element.empty() && (element.front() == ' ' || element.front() == '\t')) element.remove_prefix(1);
    while (!element.empty() &&
           (element.back() == ' ' || element.back() == '\t' || element.back() == '\r' || element.back() == '\n'))
      element.remove_suffix(1);
    if (!element.empty() && element.front() == '+') element.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(element.data(), element.data() + element.size(), value);
    if (error == std::errc() && end == element.data() + element.size() && !element.empty()) list.push_back(value);
  }
  return list;
}

std::string LevelMapText::FormatSection(int level, const std::vector<int32_t>& keysInMapOrder,
                                        const std::vector<int32_t>& valuesInMapOrder) {
  auto join = [](const std::vector<int32_t>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
      if (i) out += ',';
      out += std::to_string(list[i]);
    }
    return out;
  };
  return Header(level) + join(keysInMapOrder) + "." + join(valuesInMapOrder) + "\r\n";
}
