#pragma once

#include <QString>

#include <exception>

/// The text a refused write of the calendar's settings shows: the backend's own `message` when
/// its answer carries one, else the failure's friendly text.
QString calendarWriteFailureText(const std::exception_ptr &failure);
