#pragma once

#include <QStringList>

#include <exception>
#include <optional>

// The calendar's warnings in a refused booking (a 422 flagged `calendar_warning`): every list of
// its `errors`, else its `message`. None for any other failure, which is shown as it stands.
[[nodiscard]] std::optional<QStringList> calendarWarningsOf(const std::exception_ptr &failure);
