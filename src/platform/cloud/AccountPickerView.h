#pragma once
// The service's account picker, shown by an interactive sign-in when the device holds no
// account yet: one row per account the cloud knows ("Account_<id>"), a row that adds a new
// account ("AddAccount") and "Cancel". Owned by CloudService while shown.
#include <functional>
#include <string>
#include <vector>

#include "platform/cloud/CloudView.h"

namespace platform {

class AccountPickerView : public CloudView {
 public:
  AccountPickerView(const std::vector<std::string>& accounts, std::function<void(const std::string&)> onPick,
                    std::function<void()> onAdd, std::function<void()> onCancel);
};

}  // namespace platform
