#pragma once

#include <QStringList>
#include <QUrl>

struct Client;

/// The client's address as lines: street, second line, "city, state", postal code, country,
/// each when present.
[[nodiscard]] QStringList clientAddressLines(const Client &client);

/// The outside map's search page for a point, the coordinates in their shortest exact form.
[[nodiscard]] QUrl clientMapSearchLink(double latitude, double longitude);
