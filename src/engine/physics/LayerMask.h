#pragma once
// Layer masks for physics queries: bit n stands for layer n (0..31).
namespace engine {

class LayerMask {
 public:
  /// The mask of the given layers: GetMask(10) == 1024, GetMask(9, 16) == 512 | 65536.
  template <class... Layers>
  static constexpr int GetMask(Layers... layers) {
    return static_cast<int>((0u | ... | (1u << static_cast<unsigned>(layers))));
  }
  static constexpr bool Contains(int mask, int layer) {
    return (static_cast<unsigned>(mask) >> static_cast<unsigned>(layer)) & 1u;
  }
};

}  // namespace engine
