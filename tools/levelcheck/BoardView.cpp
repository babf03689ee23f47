/*
 * Turns the level part of a JSON state answer into a plain BoardView and derives figures from its
 * board lists. FromState checks the fields before reading them and gives either a complete view or
 * none. The figures walk keys and values in parallel by index, count the codes that IsBrick
 * accepts, and get a cell's row from its index and slMoveNext.
 */
#include "BoardView.h"

#include <limits>

namespace {

bool IsBrick(int32_t code) { return code >= 1 && code <= 10; }

// The level controller's fields sit under "level" in the state answer.
const nlohmann::json* Field(const nlohmann::json& level, const char* name, std::string* error) {
  if (!level.contains(name)) {
    if (error) *error = std::string("the state has no level.") + name;
    return nullptr;
  }
  return &level[name];
}

}  // namespace

std::optional<BoardView> BoardView::FromState(const nlohmann::json& state, std::string* error) {
  if (!state.contains("level") || !state["level"].is_object()) {
    if (error) *error = "the state has no level controller (is the level scene running?)";
    return std::nullopt;
  }
  const nlohmann::json& level = state["level"];
  BoardView view;
  try {
    // The names are checked before the reads because operator[] on a const json must not be given
    // a missing key.
    for (const char* name :
         {"keys", "values", "slMoveNext", "levelBall", "otherBall", "score", "maxScore", "star", "posBallFirst"})
      if (!Field(level, name, error)) return std::nullopt;
    view.keys = level["keys"].get<std::vector<int32_t>>();
    view.values = level["values"].get<std::vector<int32_t>>();
    view.slMoveNext = level["slMoveNext"].get<int>();
    view.levelBall = level["levelBall"].get<int>();
    view.otherBall = level["otherBall"].get<int>();
    view.score = level["score"].get<int>();
    view.maxScore = level["maxScore"].get<int>();
    view.star = level["star"].get<int>();
    view.launchX = level["posBallFirst"][0].get<double>();
    view.launchY = level["posBallFirst"][1].get<double>();
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = std::string("the level state does not read: ") + e.what();
    return std::nullopt;
  }
  return view;
}

int64_t BoardView::Strength() const {
  int64_t strength = 0;
  // The index stays inside the shorter list. The value is widened before doubling, so the product
  // cannot overflow 32 bits.
  for (size_t i = 0; i < keys.size() && i < values.size(); ++i)
    if (IsBrick(keys[i])) strength += keys[i] == 2 ? 2 * int64_t(values[i]) : values[i];
  return strength;
}

// A key 2 brick showing 10 in row 0 counts as 20, is two steps away and so adds 20 * 12 = 240.
double BoardView::Danger() const {
  double danger = 0;
  for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
    if (!IsBrick(keys[i])) continue;
    const double strength = keys[i] == 2 ? 2.0 * values[i] : values[i];
    // A brick in row -1 reaches the launch line with the next step.
    danger += strength * DangerWeight(RowOf(i) + 2);
  }
  return danger;
}

double BoardView::DangerWeight(int steps) {
  return steps <= 1 ? 32 : steps == 2 ? 12 : steps == 3 ? 5 : steps == 4 ? 2.5 : steps <= 10 ? 1.2 : 1;
}

int BoardView::Bricks() const {
  int bricks = 0;
  for (int32_t code : keys) bricks += IsBrick(code) ? 1 : 0;
  return bricks;
}

int BoardView::LowestRow() const {
  // The lists run upwards from the bottom, nine cells a row, so the first brick found is in the
  // lowest row. With slMoveNext 2, index 20 gives 20 / 9 - 2 = 0.
  for (size_t i = 0; i < keys.size(); ++i)
    if (IsBrick(keys[i])) return RowOf(i);
  return std::numeric_limits<int>::max();
}
