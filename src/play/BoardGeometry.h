#pragma once
// The fixed layout of the board in world units, as both play scenes build it: the controllers
// place cells and launches by it, and column blasts and beams are centred on its middle.
struct BoardGeometry {
  /// The bottom line the balls start from and return to.
  static constexpr float kLaunchY = -6.22f;
  /// The ball's radius: the guide casts the ball's own circle.
  static constexpr float kBallRadius = 0.13f;
  /// Vertical middle of the visible board, where column blasts and beams are centred.
  static constexpr float kBoardMiddleY = 0.59f;
  static constexpr int kColumns = 9;
  /// Nine rows of nine cells are on the board at once.
  static constexpr int kVisibleCells = kColumns * kColumns;
};
