#pragma once

#include <QString>

#include <optional>

struct Client;

/// The first of the client's cell, phone and second phone that is not blank, trimmed.
std::optional<QString> resolveClientPhone(const Client &client);
