/*
 * Cuts one level's section out of a map file's text, turns its lists into numbers, checks a board
 * and writes sections back. CutSection yields the key and value texts, which ParseReversedList
 * reads from the last element to the first; CheckBoard then judges the parsed keys. The calls
 * share no state, and problems come back as nullopt or a message.
 */
#include "content/LevelMapText.h"

#include <charconv>

namespace {

std::string Header(int level) { return std::to_string(level) + "="; }

// Empty parts are kept, so the result has at least one element. The parts are copies and outlive
// the text.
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

// The first header of the level at the start of the file or of a line, at or after `from`.
size_t FindHeader(std::string_view file, const std::string& header, size_t from) {
  for (size_t at = file.find(header, from); at != std::string_view::npos; at = file.find(header, at + 1))
    if (at == 0 || file[at - 1] == '\n') return at;
  return std::string_view::npos;
}

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

}  // namespace

std::optional<std::vector<std::string>> LevelMapText::CutSection(std::string_view file, int level,
                                                                 std::string* error) {
  const std::string header = Header(level);
  const size_t a = FindHeader(file, header, 0);
  if (a == std::string_view::npos) {
    SetError(error, "no section header \"" + header + "\"");
    return std::nullopt;
  }
  const size_t s = a + header.size();

  // The section is closed only by the header of level + 1, searched from behind this level's own
  // header, so levels must stand in ascending order without gaps.
  size_t e = FindHeader(file, Header(level + 1), s);
  if (e == std::string_view::npos) {
    // Only the last section of a file may run to its end.
    if (level % 100 != 0) {
      SetError(error, "no section header \"" + Header(level + 1) + "\" after level " + std::to_string(level));
      return std::nullopt;
    }
    e = file.size();
  }
  std::string_view body = file.substr(s, e - s);
  // The line break before the next header is not part of the value list, CRLF or LF alike.
  if (!body.empty() && body.back() == '\n') body.remove_suffix(1);
  // Tested after the line feed is gone, so CRLF loses both characters. Only one line break is
  // removed.
  if (!body.empty() && body.back() == '\r') body.remove_suffix(1);
  std::vector<std::string> lists = SplitAt(body, '.');
  if (lists.size() < 2) {
    SetError(error, "section of level " + std::to_string(level) + " has no \".\" before its value list");
    return std::nullopt;
  }
  // Text behind a second "." is dropped: "1,2.3,4.5" gives "1,2" and "3,4".
  lists.resize(2);
  if (lists[0].empty() || lists[1].empty()) {
    SetError(error, "section of level " + std::to_string(level) + " has no " + (lists[0].empty() ? "key" : "value") +
                        " list");
    return std::nullopt;
  }
  return lists;
}

bool LevelMapText::IsKnownCode(int32_t code) {
  // Negative codes, 11 to 17, 22, 23 and everything above 24 are refused.
  return (code >= 0 && code <= 10) || (code >= 18 && code <= 21) || code == 24;
}

// Codes are checked before the size, so an unknown code is the reason reported even on a short
// board. With known codes, 80 cells are too few, 85 leave a part row of 4, and 81 or 90 pass.
std::string LevelMapText::CheckBoard(const std::vector<int32_t>& keys) {
  for (size_t i = 0; i < keys.size(); ++i)
    if (!IsKnownCode(keys[i])) return "unknown cell code " + std::to_string(keys[i]) + " at cell " + std::to_string(i);
  if (keys.size() < kMinCells)
    return std::to_string(keys.size()) + " cells, fewer than the " + std::to_string(kMinCells) + " of a board";
  if (keys.size() % kColumns != 0)
    return std::to_string(keys.size()) + " cells are not whole rows of " + std::to_string(kColumns);
  return {};
}

std::vector<int32_t> LevelMapText::ParseReversedList(std::string_view text) {
  std::vector<std::string> elements = SplitAt(text, ',');
  std::vector<int32_t> list;
  list.reserve(elements.size());
  // Walking backwards makes "7,8,9" into 9, 8, 7. A skipped element leaves no gap: "7,x,9" gives
  // 9, 7, so the list can be shorter than its text.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    std::string_view element = *it;
    // Accept what a lenient integer parser accepts: surrounding blanks and a leading '+'.
    while (!element.empty() && (element.front() == ' ' || element.front() == '\t')) element.remove_prefix(1);
    while (!element.empty() &&
           (element.back() == ' ' || element.back() == '\t' || element.back() == '\r' || element.back() == '\n'))
      element.remove_suffix(1);
    // from_chars takes a leading minus but refuses a plus, so the plus has to go first.
    if (!element.empty() && element.front() == '+') element.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(element.data(), element.data() + element.size(), value);
    // Requiring end to reach the last character rejects "12a", which from_chars alone would read
    // as 12. A number beyond 32 bits sets error and is skipped too.
    if (error == std::errc() && end == element.data() + element.size() && !element.empty()) list.push_back(value);
  }
  return list;
}

// The numbers are written in the order given. Level 5 with {1,2} and {3,4} becomes "5=1,2.3,4" and
// a CRLF, which ParseReversedList reads back as 2,1 and 4,3.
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
