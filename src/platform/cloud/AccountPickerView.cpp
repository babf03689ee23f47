/*
 * Lays out the account picker from top to bottom in its constructor: one row for each account up
 * to kMaxRows, then the row that adds an account, then the cancel button. Presses go straight to
 * the caller's callbacks.
 */
#include "platform/cloud/AccountPickerView.h"

#include <algorithm>
#include <cctype>

#include "platform/ads/AdUi.h"

namespace platform {

using namespace engine;

namespace {
constexpr float kRowsTop = 310, kRowHeight = 120, kRowGap = 16;
constexpr size_t kMaxRows = 6;
const Color kAvatars[] = {Color::Hex(0xE8710A), Color::Hex(0x188038), Color::Hex(0x9334E6), Color::Hex(0xD93025)};
}  // namespace

// The card's height must be known before the rows exist, so it is computed from their number plus
// one for the adding row: two accounts give 310 + 3 * 136 + 170 = 888, six or more give 1432.
AccountPickerView::AccountPickerView(const std::vector<std::string>& accounts,
                                     std::function<void(const std::string&)> onPick, std::function<void()> onAdd,
                                     std::function<void()> onCancel)
    : CloudView("CloudAccountPicker", "Choose an account", "to continue to Quellzor",
                kRowsTop + (std::min(accounts.size(), kMaxRows) + 1) * (kRowHeight + kRowGap) + 170) {
  float y = kRowsTop;
  for (size_t i = 0; i < accounts.size() && i < kMaxRows; ++i, y += kRowHeight + kRowGap) {
    const std::string id = accounts[i];
    // The callback and the id are copied into the row's handler, which runs after the
    // constructor's arguments may be gone.
    GameObject* row = Row("Account_" + id, y, kRowHeight, Color::Hex(0xF1F3F4), [onPick, id] { onPick(id); });
    GameObject* avatar = AdUi::Element("Avatar", row->transform(), {0, 0.5f}, {24, 0}, {84, 84});
    AdUi::AddPanel(*avatar, kAvatars[i % std::size(kAvatars)], 42);
    // toupper is undefined for negative values, hence the cast through unsigned char.
    const char initial = static_cast<char>(std::toupper(static_cast<unsigned char>(id[0])));
    AdUi::AddLabel(avatar->transform(), std::string(1, initial), 46, Color::white(), FontWeight::Bold);
    Text(*row, id, 136, kCardWidth - 240, 40, kInk);
  }
  GameObject* add = Row("AddAccount", y, kRowHeight, Color::white(), std::move(onAdd));
  Text(*add, "+  Add another account", 40, kCardWidth - 140, 40, kAccent, true);
  FooterButton("Cancel", "Cancel", std::move(onCancel));
}

}  // namespace platform
