/*
 * Reads or replaces the part of a text file that lies between two markers. Read and Write both go
 * through Load, which takes in the whole file and finds the offsets they cut at.
 */
#include "DocSection.h"

#include <fstream>
#include <sstream>

namespace {

struct Document {
  std::string text;
  size_t begin = std::string::npos, end = std::string::npos;
};

std::optional<Document> Load(const std::string& docPath, const std::string& begin, const std::string& end,
                             std::string* error) {
  std::ifstream in(docPath);
  std::stringstream text;
  text << in.rdbuf();
  Document doc{text.str()};
  doc.begin = doc.text.find(begin);
  doc.end = doc.text.find(end);
  // Both searches start at the top of the file, so an end marker that first appears before the
  // begin marker is refused too.
  if (!in.is_open() || doc.begin == std::string::npos || doc.end == std::string::npos || doc.end < doc.begin) {
    if (error) *error = docPath + " has no results markers";
    return std::nullopt;
  }
  return doc;
}

}  // namespace

std::optional<std::string> DocSection::Read(const std::string& docPath, const std::string& begin,
                                            const std::string& end, std::string* error) {
  const std::optional<Document> doc = Load(docPath, begin, end, error);
  if (!doc) return std::nullopt;
  return doc->text.substr(doc->begin, doc->end - doc->begin);
}

bool DocSection::Write(const std::string& docPath, const std::string& begin, const std::string& end,
                       const std::string& section, std::string* error) {
  const std::optional<Document> doc = Load(docPath, begin, end, error);
  if (!doc) return false;
  // Opening with trunc empties the file, so this must come after Load has the full text in memory
  // and has found both markers.
  std::ofstream out(docPath, std::ios::trunc);
  // The tail starts at the end marker itself, which therefore stays in the file for the next run.
  out << doc->text.substr(0, doc->begin) << section << doc->text.substr(doc->end);
  if (!out.good() && error) *error = "cannot write " + docPath;
  return out.good();
}
