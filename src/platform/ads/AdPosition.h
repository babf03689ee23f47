#pragma once
// The screen edge a banner sits on, centred across the width.
namespace platform {

enum class AdPosition { Top, Bottom };

inline const char* ToString(AdPosition position) { return position == AdPosition::Top ? "top" : "bottom"; }

}  // namespace platform
