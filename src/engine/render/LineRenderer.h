#pragma once
// Draws a line through its points: two points for a segment or more for a polyline, in world
// space or in the object's local space. The material gives colour and style: solid, or a row of
// round dots (the aiming guide), whose spacing and size are in world units.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

struct LineMaterial {
  Color color = Color::white();
  bool dotted = false;
  float dotSpacing = 0.3f;  // world units from one dot's centre to the next
  float dotSize = 0.12f;    // world units across one dot
};

class LineRenderer : public Renderer {
 public:
  LineRenderer();

  /// True: points are world positions; false: points are in this object's local space.
  bool useWorldSpace = true;
  /// Width of a solid line in world units.
  float width = 0.05f;
  LineMaterial material;

  int positionCount() const { return static_cast<int>(points_.size()); }
  /// Resizes the list (new points at the origin).
  void SetPositionCount(int count);
  /// Sets point index; out-of-range indices are ignored with a log line.
  void SetPosition(int index, Vector2 point);
  Vector2 GetPosition(int index) const;
  void SetPositions(std::vector<Vector2> points) { points_ = std::move(points); }
  const std::vector<Vector2>& positions() const { return points_; }

  void Draw(RenderPass& pass) override;

 private:
  std::vector<Vector2> points_;
};

}  // namespace engine
