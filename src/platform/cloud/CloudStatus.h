#pragma once
// The answers of the cloud service, as its client library reports them.
#include <string>

namespace platform {

enum class CloudStatus {
  Success,
  Canceled,        // the player closed a display of the service
  SignInRequired,  // an operation that needs a signed-in account found none
  NetworkError,    // the operation did not reach the service (also injected for tests)
  InternalError,   // the service could not read or write its own data
};

inline std::string ToString(CloudStatus s) {
  switch (s) {
    case CloudStatus::Success: return "Success";
    case CloudStatus::Canceled: return "Canceled";
    case CloudStatus::SignInRequired: return "SignInRequired";
    case CloudStatus::NetworkError: return "NetworkError";
    case CloudStatus::InternalError: return "InternalError";
  }
  return "Unknown";
}

}  // namespace platform
