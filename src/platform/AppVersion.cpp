/*
 * Returns the version text that the build supplies as QZ_APP_VERSION.
 */
#include "platform/AppVersion.h"

std::string platform::AppVersion::Text() { return QZ_APP_VERSION; }
