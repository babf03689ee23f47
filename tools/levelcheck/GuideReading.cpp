#include "GuideReading.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A bounce marker is where the ball's centre stands as it touches: within half a brick (0.53)
// and the ball's radius (0.13) of the brick's centre, on either axis.
constexpr double kBrickReach = 0.7;
constexpr double kEchoWeight = 0.6;     // each later bounce counts this much less than the one before
constexpr double kBallPickupWorth = 3;  // one more ball for the rest of the game
constexpr double kOtherPickupWorth = 0.5;
constexpr double kAboveWorth = 3;  // the volley gets above the bricks
constexpr double kAnyHitWorth = 0.2;

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

GuideReading::Shape ShapeOf(const std::string& pool) {
  using Shape = GuideReading::Shape;
  if (pool == "triangleBottomLeftPooler") return Shape::BottomLeft;
  if (pool == "triagleBottomRightPooler") return Shape::BottomRight;
  if (pool == "triagleTopRightPooler") return Shape::TopRight;
  if (pool == "triagleTopLeftPooler") return Shape::TopLeft;
  return Shape::Square;
}

// A brick one step from the launch line ends the game unless this volley breaks it; each row
// further up gives a turn more.
double Urgency(const GuideReading::Board& board, const GuideReading::Brick& brick) {
  const double steps = GuideReading::StepsToLine(board, brick);
  return 16 / (steps * steps);
}

const GuideReading::Brick* BrickAt(const GuideReading::Board& board, double x, double y) {
  const GuideReading::Brick* nearest = nullptr;
  double best = 1e9;
  for (const GuideReading::Brick& brick : board.bricks) {
    const double dx = std::abs(brick.x - x), dy = std::abs(brick.y - y);
    if (dx > kBrickReach || dy > kBrickReach || dx + dy >= best) continue;
    best = dx + dy;
    nearest = &brick;
  }
  return nearest;
}

}  // namespace

double GuideReading::DistanceToSegment(double px, double py, const Segment& s) {
  const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((px - s.x0) * dx + (py - s.y0) * dy) / length2, 0.0, 1.0) : 0;
  return std::hypot(px - (s.x0 + t * dx), py - (s.y0 + t * dy));
}

GuideReading::Board GuideReading::See(const nlohmann::json& endless) {
  Board board;
  board.launchX = endless.at("posBallFirst").at(0).get<double>();
  board.launchY = endless.at("posBallFirst").at(1).get<double>();
  board.volley = endless.value("levelBall", 0) + endless.value("otherBall", 0);
  for (const nlohmann::json& object : endless.at("objects")) {
    const std::string pool = object.value("pool", "");
    if (!object.contains("stt") || StartsWith(pool, "effect") || StartsWith(pool, "ball") || pool == "brokenPooler")
      continue;
    const double x = object.at("pos").at(0).get<double>(), y = object.at("pos").at(1).get<double>();
    const int value = object.value("value", 0);
    if (pool == "plusBallPooler")
      board.pickups.push_back({x, y, std::max(1, value)});
    else if (StartsWith(pool, "laser") || pool == "xoayPooler")
      board.pickups.push_back({x, y, 0});
    else
      board.bricks.push_back({x, y, value, ShapeOf(pool)});
  }
  return board;
}

std::vector<GuideReading::Segment> GuideReading::Guide(const nlohmann::json& endless) {
  std::vector<Segment> guide;
  if (!endless.contains("guide") || !endless["guide"].is_object()) return guide;
  for (const nlohmann::json& line : endless["guide"].value("lines", nlohmann::json::array())) {
    if (!line.is_array() || line.size() != 2) break;  // a hidden segment hides the ones after it
    guide.push_back(
        {line[0][0].get<double>(), line[0][1].get<double>(), line[1][0].get<double>(), line[1][1].get<double>()});
  }
  return guide;
}

double GuideReading::Value(const Board& board, const std::vector<Segment>& guide) {
  double highest = -1e9;
  for (const Brick& brick : board.bricks) highest = std::max(highest, brick.y);
  double value = 0, weight = 1;
  bool above = false;
  std::vector<const Brick*> hit;
  std::vector<bool> taken(board.pickups.size(), false);
  for (const Segment& segment : guide) {
    for (size_t p = 0; p < board.pickups.size(); ++p) {
      if (taken[p] || DistanceToSegment(board.pickups[p].x, board.pickups[p].y, segment) > kPickupReach) continue;
      taken[p] = true;
      value += board.pickups[p].balls > 0 ? kBallPickupWorth * board.pickups[p].balls : kOtherPickupWorth;
    }
    if (const Brick* brick = BrickAt(board, segment.x1, segment.y1);
        brick && std::find(hit.begin(), hit.end(), brick) == hit.end()) {
      hit.push_back(brick);
      // Every ball of the volley takes the guide's path until the brick breaks.
      const double share = std::min(1.0, double(board.volley) / std::max(1, brick->value));
      value += weight * share * (Urgency(board, *brick) + kAnyHitWorth);
    } else if (!board.bricks.empty() && segment.y1 > highest + kRowPitch / 2) {
      above = true;
    }
    weight *= kEchoWeight;
  }
  return value + (above ? kAboveWorth : 0);
}
