#pragma once

#include "data/models/messaging/email_settings.h"

#include <nlohmann/json.hpp>

/// The body that saves `settings`: the keys the backend knows, in their order; the logo size and
/// the four colours only when they differ from their defaults and the texts only when set, but
/// the mailbox flags, the two routing maps, the mail account (null when none) and the reply-to
/// mode always.
nlohmann::ordered_json emailLookSaveBody(const EmailSettings &settings);
