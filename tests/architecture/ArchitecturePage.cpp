/*
 * Turns the marked sections of a page into a layer order, a list of allowed includes and a list of
 * stand-alone folders. Parse pairs each section name with a reader; SectionItems cuts the list
 * items out of the text, and the reader splits them and appends to the page or to errors. A fault
 * in one section does not stop the next from being read. The items are views into the page text,
 * so that text must stay alive while they are read; what the page keeps is copied into strings.
 */
#include "ArchitecturePage.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

// The cast matters because std::isspace is undefined for negative values, which bytes of UTF-8
// text are where char is signed.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// A folder as the page writes it, in backticks or not.
std::string Folder(std::string_view s) {
  s = Trim(s);
  // A lone backtick is both front and back, so the length test keeps it from being taken for a
  // pair.
  if (s.size() >= 2 && s.front() == '`' && s.back() == '`') s = s.substr(1, s.size() - 2);
  return std::string(Trim(s));
}

// The text of a list item ("- x" or "3. x"), or nullopt for any other line of a section.
std::optional<std::string_view> ListItem(std::string_view line) {
  // Trimming first also cuts a carriage return, and turns a bare "- " into "-", which is then no
  // item.
  line = Trim(line);
  if (line.starts_with("- ")) return Trim(line.substr(2));
  size_t digits = 0;
  while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
  if (digits > 0 && line.substr(digits).starts_with(". ")) return Trim(line.substr(digits + 2));
  return std::nullopt;
}

// The list items between "<!-- name begin -->" and "<!-- name end -->", or nullopt without both.
std::optional<std::vector<std::string_view>> SectionItems(std::string_view text, const std::string& name) {
  const std::string begin = "<!-- " + name + " begin -->";
  const std::string end = "<!-- " + name + " end -->";
  const size_t from = text.find(begin);
  // The end marker is looked for only after the begin marker, so an earlier one does not count.
  const size_t to = from == std::string_view::npos ? from : text.find(end, from);
  if (to == std::string_view::npos) return std::nullopt;
  std::vector<std::string_view> items;
  std::string_view body = text.substr(from + begin.size(), to - from - begin.size());
  while (!body.empty()) {
    // The last line may have no line feed: min turns npos into the rest of the body, and below it
    // keeps remove_prefix from going past the end.
    const size_t eol = std::min(body.find('\n'), body.size());
    if (auto item = ListItem(body.substr(0, eol))) items.push_back(*item);
    body.remove_prefix(std::min(eol + 1, body.size()));
  }
  return items;
}

// The first backticked word of an order entry ("`play` mode controllers..."), else its first word.
std::string LayerName(std::string_view item) {
  if (item.starts_with('`')) {
    const size_t close = item.find('`', 1);
    if (close != std::string_view::npos) return std::string(item.substr(1, close - 1));
  }
  return std::string(item.substr(0, std::min(item.find(' '), item.size())));
}

using SectionReader = void (*)(const std::vector<std::string_view>& items, ArchitecturePage& page,
                               std::vector<std::string>& errors);

void ReadOrder(const std::vector<std::string_view>& items, ArchitecturePage& page, std::vector<std::string>& errors) {
  for (std::string_view item : items) {
    std::string layer = LayerName(item);
    // A repeated layer keeps its first place, since the position in this list becomes its rank.
    if (std::find(page.layers.begin(), page.layers.end(), layer) != page.layers.end())
      errors.push_back("layer order: " + layer + " is listed twice");
    else
      page.layers.push_back(std::move(layer));
  }
  if (page.layers.empty()) errors.push_back("layer order: the section lists no layer");
}

void ReadAllowed(const std::vector<std::string_view>& items, ArchitecturePage& page,
                 std::vector<std::string>& errors) {
  for (std::string_view item : items) {
    const size_t arrow = item.find("->");
    // The first colon after the arrow ends the folder, so later ones stay in the reason: "a -> b:
    // x: y" gives the reason "x: y".
    const size_t colon = item.find(':', arrow == std::string_view::npos ? 0 : arrow);
    AllowedInclude entry;
    // Without an arrow or colon the entry stays empty, and the test below reports it like one with
    // a blank part.
    if (arrow != std::string_view::npos && colon != std::string_view::npos)
      entry = {Folder(item.substr(0, arrow)), Folder(item.substr(arrow + 2, colon - arrow - 2)),
               std::string(Trim(item.substr(colon + 1)))};
    if (entry.from.empty() || entry.to.empty() || entry.reason.empty())
      errors.push_back("allowed upward includes: '" + std::string(item) + "' is not 'from -> to: reason'");
    else
      page.allowed.push_back(std::move(entry));
  }
}

void ReadStandAlone(const std::vector<std::string_view>& items, ArchitecturePage& page,
                    std::vector<std::string>& errors) {
  for (std::string_view item : items) {
    const size_t colon = item.find(':');
    // Without a colon, npos makes substr take the whole item; hasReason is then false and the item
    // is reported.
    const std::string folder = Folder(item.substr(0, colon));
    const bool hasReason = colon != std::string_view::npos && !Trim(item.substr(colon + 1)).empty();
    if (folder.find('/') == std::string::npos || !hasReason)
      errors.push_back("stand-alone folders: '" + std::string(item) + "' is not 'layer/folder: reason'");
    else
      page.standAlone.push_back(folder);
  }
}

}  // namespace

ArchitecturePage ArchitecturePage::Parse(std::string_view text, std::vector<std::string>& errors) {
  ArchitecturePage page;
  // The order of this table is also the order of the error lines.
  const std::pair<const char*, SectionReader> sections[] = {
      {kOrderSection, ReadOrder}, {kAllowedSection, ReadAllowed}, {kStandAloneSection, ReadStandAlone}};
  for (const auto& [name, read] : sections) {
    if (auto items = SectionItems(text, name))
      read(*items, page, errors);
    else
      errors.push_back(std::string("no section between <!-- ") + name + " begin --> and <!-- " + name + " end -->");
  }
  return page;
}
