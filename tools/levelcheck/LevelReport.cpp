/*
 * Formats level results as console lines and as Markdown table rows. The update reads the rows
 * already in the document into a map keyed by level, replaces those of the levels just played and
 * writes the whole section back, so rows come out in level order. Grid and ball data only add
 * detail: when they cannot be read, the result is still written.
 */
#include "LevelReport.h"

#include <cstdio>
#include <map>
#include <sstream>

#include "CellKind.h"
#include "DocSection.h"
#include "LevelFiles.h"

namespace {

// Each kind of piece appears once, in code order, however many cells hold it.
std::string Pieces(const LevelGrid& grid) {
  std::string pieces;
  for (int32_t code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 18, 19, 20, 21, 24}) {
    if (!grid.Contains(code)) continue;
    const char symbol = CellKind::Symbol(code);
    // A bare pipe would end the Markdown table cell, so that symbol is escaped.
    pieces += symbol == '|' ? std::string("\\|") : std::string(1, symbol);
  }
  return "`" + pieces + "`";
}

std::string Row(const LevelResult& r, const LevelGrid* grid, int balls) {
  std::ostringstream row;
  row << "| " << r.level << " | " << balls << " | ";
  if (grid)
    row << grid->Rows() << " | " << grid->BrickCount() << " | " << grid->BrickStrength() << " | " << Pieces(*grid);
  else
    row << "? | ? | ? | ?";
  // Both branches must fill the last three of the nine columns; a level not won puts its note
  // under Turns and leaves two cells empty.
  if (r.won)
    row << " | " << r.turns << " | " << r.stars << " | " << r.score << " / " << r.maxScore << " |";
  else
    row << " | not won: " << r.note << " | | |";
  return row.str();
}

}  // namespace

std::string LevelReport::Line(const LevelResult& r) {
  char time[32];
  std::snprintf(time, sizeof time, "%.1f s", r.wallSeconds);
  if (!r.won)
    return "level " + std::to_string(r.level) + ": NOT WON after " + std::to_string(r.turns) + " turns: " + r.note +
           " (" + time + ")";
  return "level " + std::to_string(r.level) + ": won in " + std::to_string(r.turns) + " turns, " +
         std::to_string(r.stars) + " stars, score " + std::to_string(r.score) + " of " + std::to_string(r.maxScore) +
         " (" + time + ")";
}

bool LevelReport::UpdateDoc(const std::string& docPath, const std::string& assetsDir,
                            const std::vector<LevelResult>& results, const std::string& settings, std::string* error) {
  const std::optional<std::string> section = DocSection::Read(docPath, kBegin, kEnd, error);
  if (!section) return false;
  // Keep the rows of levels that this run did not play.
  std::map<int, std::string> rows;
  std::istringstream old(*section);
  for (std::string line; std::getline(old, line);) {
    int level = 0;
    // The heading and the dashes under it have no number after the first pipe, so they are not
    // taken for rows.
    if (std::sscanf(line.c_str(), "| %d |", &level) == 1 && level > 0) rows[level] = line;
  }
  std::optional<std::vector<int>> balls = LevelFiles::ReadBallTable(assetsDir, error);
  for (const LevelResult& r : results) {
    std::optional<LevelGrid> grid = LevelFiles::ReadLevel(assetsDir, r.level, error);
    // Level 5 reads entry 4; a missing table or entry shows as 0 balls.
    const int count = balls && static_cast<int>(balls->size()) >= r.level ? (*balls)[r.level - 1] : 0;
    rows[r.level] = Row(r, grid ? &*grid : nullptr, count);
  }
  std::string table =
      std::string(kBegin) + "\n\n" + settings + "\n\n" +
      "| Level | Balls | Rows | Bricks | Strength | Pieces | Turns | Stars | Score / three-star score |\n"
      "|---:|---:|---:|---:|---:|---|---:|---:|---|\n";
  for (const auto& [level, line] : rows) table += line + "\n";
  table += "\n";
  return DocSection::Write(docPath, kBegin, kEnd, table, error);
}
