#pragma once

#include <QString>

#include <exception>

/// What a refused change to a facility says: the backend's words when it gave some, else
/// `fallback`.
QString facilityChangeFailureText(const std::exception_ptr &failure, const QString &fallback);
