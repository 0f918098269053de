#pragma once

#include <QString>

/// The shared e-mail rule: something, "@", something, ".", something, without blanks.
bool isEmailAddress(const QString &text);
