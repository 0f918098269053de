#pragma once

#include "stand_in_shop.h"

#include <string>

/// A shop at the backend stand-in, on the port the application's build talks to, and the owner's
/// stored session put into a run's home: the application started there is signed in as the
/// owner and opens on the dashboard, whose figures come from the shop.
class SignedInHome {
public:
    SignedInHome();

    /// Whether the stand-in answers and the owner is signed up.
    [[nodiscard]] bool ready() const;
    /// Stores the owner's session in `home`'s data folder as the application keeps it there when
    /// no system keyring answers.
    [[nodiscard]] bool fill(const std::string &home) const;

    /// The text of the dashboard's figure of active projects once the summary has come.
    static constexpr const char *kActiveProjectsShown = "12";

private:
    StandInShop _shop;
};
