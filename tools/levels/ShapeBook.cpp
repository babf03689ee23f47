/*
 * Turns the text of the drawings into lookups by name and by letter, and builds words out of the
 * letters. Load reads a whole file and hands it to Parse, which gathers rows into one open section
 * and files it when a blank line, a comment, a new header or the end of the text closes it. An
 * error ends parsing at once, and no partly filled book is returned.
 */
#include "ShapeBook.h"

#include <fstream>
#include <sstream>

#include "LevelGrid.h"

namespace {

constexpr std::string_view kSymbols = ".#%!*bDLJ7Fhv+o-|x@";
constexpr int kLetterWidth = 5;

bool Fail(std::string* error, int line, const std::string& what) {
  if (error) *error = "shapes line " + std::to_string(line) + ": " + what;
  return false;
}

}  // namespace

std::optional<ShapeBook> ShapeBook::Parse(std::string_view text, std::string* error) {
  ShapeBook book;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  // An empty name means that no section is open. finish returns to this state, so closing twice in
  // a row does nothing.
  Shape current;
  int currentLine = 0;
  // Files the section being read; a letter section goes to the font, anything else to the drawings.
  auto finish = [&]() {
    if (current.name.empty()) return true;
    if (current.rows.empty()) return Fail(error, currentLine, "[" + current.name + "] has no rows");
    const bool letter = current.name.rfind("letter ", 0) == 0;
    if (letter) {
      // The prefix "letter " takes seven characters, so a size of 8 leaves exactly one for the
      // key.
      if (current.name.size() != 8) return Fail(error, currentLine, "a letter section names one letter");
      book.letters_[current.name.back()] = current;
    } else {
      book.drawings_[current.name] = current;
    }
    current = {};
    return true;
  };
  while (std::getline(in, line)) {
    ++number;
    // Load opens the file in binary mode, so a CRLF line can keep its '\r', which would count
    // toward the row's width.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) {
      if (!finish()) return std::nullopt;
      continue;
    }
    // Comments start with '#' and hold a blank, which no drawing row does.
    const bool comment = line[0] == '#' && (line.size() == 1 || line.find(' ') != std::string::npos);
    if (comment) {
      if (!finish()) return std::nullopt;
      continue;
    }
    if (line.front() == '[') {
      if (!finish()) return std::nullopt;
      // The comma drops Fail's false, so the function returns nullopt. The size test rejects "[]",
      // which would give an empty name.
      if (line.back() != ']' || line.size() < 3) return Fail(error, number, "bad section header"), std::nullopt;
      current.name = line.substr(1, line.size() - 2);
      currentLine = number;
      continue;
    }
    if (current.name.empty()) return Fail(error, number, "rows before any section"), std::nullopt;
    const size_t width = current.name.rfind("letter ", 0) == 0 ? kLetterWidth : LevelGrid::kColumns;
    if (line.size() != width)
      return Fail(error, number,
                  "[" + current.name + "] row is " + std::to_string(line.size()) + " wide, not " +
                      std::to_string(width)),
             std::nullopt;
    if (line.find_first_not_of(kSymbols) != std::string::npos)
      return Fail(error, number, "unknown symbol in \"" + line + "\""), std::nullopt;
    current.rows.push_back(line);
  }
  if (!finish()) return std::nullopt;
  return book;
}

std::optional<ShapeBook> ShapeBook::Load(const std::string& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (error) *error = "cannot read " + path;
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str(), error);
}

// The pointer leads into the book's own map, so it must not outlive the book.
const Shape* ShapeBook::Find(const std::string& name) const {
  auto it = drawings_.find(name);
  return it == drawings_.end() ? nullptr : &it->second;
}

Shape ShapeBook::Word(std::string_view word) const {
  Shape shape{"word " + std::string(word), {}};
  for (char letter : word) {
    auto it = letters_.find(letter);
    // Skipped before the separator row is added, so a missing letter leaves no gap.
    if (it == letters_.end()) continue;
    if (!shape.rows.empty()) shape.rows.push_back(std::string(LevelGrid::kColumns, '.'));
    const std::vector<std::string>& rows = it->second.rows;
    for (size_t r = 0; r < rows.size(); ++r) {
      // Edge, blank, five cells, blank, edge make nine columns. With seven rows, 7 / 2 = 3 marks
      // the fourth.
      const char edge = r == rows.size() / 2 ? '*' : '.';
      shape.rows.push_back(std::string(1, edge) + "." + rows[r] + "." + std::string(1, edge));
    }
  }
  return shape;
}
