#pragma once

#include <QString>

#include <optional>

/// Which outside AI assistants are offered for a company's country.
class AiDirectory {
public:
    AiDirectory() = delete;

    /// ChatGPT's app directory lists the product in the United States only; a country that is
    /// missing or not recognised does not hold the listing back.
    static bool chatgptAvailable(const std::optional<QString> &country);
};
