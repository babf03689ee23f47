#include "VolleyForesight.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "BoardView.h"

namespace {

using Board = GuideReading::Board;
using Brick = GuideReading::Brick;
using Shape = GuideReading::Shape;

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalf = 0.53;    // half a brick's side
constexpr double kWallX = 5.175;  // the inner faces of the side walls
constexpr double kCeilingY = 5.79;
constexpr double kFloorBelowLaunch = 0.11;
constexpr int kBouncesPerPath = 40;  // a ball caught above the bricks is followed this far
constexpr int kPathsPerVolley = 24;  // the volley is followed through this many breaks

struct Point {
  double x = 0, y = 0;
};

std::vector<Point> Outline(const Brick& brick) {
  const double l = brick.x - kHalf, r = brick.x + kHalf, b = brick.y - kHalf, t = brick.y + kHalf;
  switch (brick.shape) {
    case Shape::BottomLeft: return {{l, b}, {r, b}, {l, t}};
    case Shape::BottomRight: return {{l, b}, {r, b}, {r, t}};
    case Shape::TopRight: return {{r, b}, {r, t}, {l, t}};
    case Shape::TopLeft: return {{l, b}, {r, t}, {l, t}};
    case Shape::Square: break;
  }
  return {{l, b}, {r, b}, {r, t}, {l, t}};
}

struct Hit {
  double t = std::numeric_limits<double>::infinity();
  double nx = 0, ny = 0;  // the surface's normal, facing the ball
  int brick = -1;         // -1 for a wall or the ceiling
};

// The nearest surface the ray from (x, y) along (dx, dy) meets.
Hit Cast(const std::vector<std::vector<Point>>& outlines, const std::vector<bool>& standing, double x, double y,
         double dx, double dy) {
  Hit hit;
  auto consider = [&](double t, double nx, double ny, int brick) {
    if (t > 1e-6 && t < hit.t && nx * dx + ny * dy < 0) hit = {t, nx, ny, brick};
  };
  if (dx > 0) consider((kWallX - x) / dx, -1, 0, -1);
  if (dx < 0) consider((-kWallX - x) / dx, 1, 0, -1);
  if (dy > 0) consider((kCeilingY - y) / dy, 0, -1, -1);
  for (size_t b = 0; b < outlines.size(); ++b) {
    if (!standing[b]) continue;
    const std::vector<Point>& p = outlines[b];
    for (size_t k = 0; k < p.size(); ++k) {
      const Point a = p[k], c = p[(k + 1) % p.size()];
      const double ex = c.x - a.x, ey = c.y - a.y;
      const double denominator = dx * ey - dy * ex;
      if (std::abs(denominator) < 1e-12) continue;
      const double t = ((a.x - x) * ey - (a.y - y) * ex) / denominator;
      const double s = ((a.x - x) * dy - (a.y - y) * dx) / denominator;
      if (s < 0 || s > 1) continue;
      // Outlines run counter-clockwise, so the outward normal is the edge turned clockwise.
      const double length = std::hypot(ex, ey);
      consider(t, ey / length, -ex / length, static_cast<int>(b));
    }
  }
  return hit;
}

// One ball's path: how often it strikes each brick, and the pickups it passes.
struct Path {
  std::vector<int> strikes;
  std::vector<int> pickups;
};

Path Follow(const Board& board, const std::vector<std::vector<Point>>& outlines, const std::vector<bool>& standing,
            const std::vector<bool>& taken, double angle) {
  Path path;
  path.strikes.assign(outlines.size(), 0);
  double x = board.launchX, y = board.launchY;
  double dx = std::cos(angle * kPi / 180), dy = std::sin(angle * kPi / 180);
  const double floorY = board.launchY - kFloorBelowLaunch;
  for (int bounce = 0; bounce < kBouncesPerPath; ++bounce) {
    Hit hit = Cast(outlines, standing, x, y, dx, dy);
    if (dy < 0 && (floorY - y) / dy < hit.t) hit = {(floorY - y) / dy, 0, 0, -2};  // home
    const double nx = x + dx * hit.t, ny = y + dy * hit.t;
    for (size_t p = 0; p < board.pickups.size(); ++p)
      if (!taken[p] && std::find(path.pickups.begin(), path.pickups.end(), p) == path.pickups.end() &&
          GuideReading::DistanceToSegment(board.pickups[p].x, board.pickups[p].y, {x, y, nx, ny}) <
              GuideReading::kPickupReach)
        path.pickups.push_back(static_cast<int>(p));
    if (hit.brick == -2 || !std::isfinite(hit.t)) break;
    if (hit.brick >= 0) ++path.strikes[hit.brick];
    const double along = dx * hit.nx + dy * hit.ny;
    dx -= 2 * along * hit.nx;
    dy -= 2 * along * hit.ny;
    x = nx;
    y = ny;
  }
  return path;
}

}  // namespace

VolleyForesight::Outcome VolleyForesight::Foresee(const Board& board, double angle) {
  Outcome outcome;
  outcome.after = board;
  std::vector<std::vector<Point>> outlines;
  for (const Brick& brick : board.bricks) outlines.push_back(Outline(brick));
  std::vector<bool> standing(board.bricks.size(), true), taken(board.pickups.size(), false);
  for (int balls = board.volley, k = 0; balls > 0 && k < kPathsPerVolley; ++k) {
    const Path path = Follow(board, outlines, standing, taken, angle);
    for (int p : path.pickups) {
      taken[p] = true;
      outcome.ballsGained += board.pickups[p].balls;
    }
    // The balls that take this path: until the first brick on it breaks, else all of them.
    int take = balls;
    for (size_t b = 0; b < path.strikes.size(); ++b)
      if (path.strikes[b] > 0)
        take = std::min(take, (outcome.after.bricks[b].value + path.strikes[b] - 1) / path.strikes[b]);
    take = std::max(take, 1);
    for (size_t b = 0; b < path.strikes.size(); ++b) {
      if (path.strikes[b] == 0) continue;
      const int hits = std::min(outcome.after.bricks[b].value, take * path.strikes[b]);
      outcome.after.bricks[b].value -= hits;
      outcome.broken += hits;
      if (outcome.after.bricks[b].value <= 0) standing[b] = false;
    }
    balls -= take;
  }
  std::vector<Brick> left;
  for (size_t b = 0; b < outcome.after.bricks.size(); ++b)
    if (standing[b]) left.push_back(outcome.after.bricks[b]);
  outcome.after.bricks = left;
  std::vector<GuideReading::Pickup> pickups;
  for (size_t p = 0; p < board.pickups.size(); ++p)
    if (!taken[p]) pickups.push_back(board.pickups[p]);
  outcome.after.pickups = pickups;
  return outcome;
}

double VolleyForesight::Value(const Board& before, const Outcome& outcome) {
  // Once the board steps, a brick one step from the launch line stands on it: the game is lost.
  double danger = 0;
  bool lost = false;
  for (const Brick& brick : outcome.after.bricks) {
    const int steps = static_cast<int>(GuideReading::StepsToLine(before, brick));
    if (steps <= 1) lost = true;
    danger += brick.value * BoardView::DangerWeight(steps);
  }
  const double perBall = std::max(1.0, double(outcome.broken) / std::max(1, before.volley));
  return (lost ? -1e6 : 0) - danger + outcome.ballsGained * perBall * 4;
}
