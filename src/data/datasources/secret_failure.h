#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QStringList>

#include <exception>

/// The failure of a request that carried secrets, with every secret the backend echoed in its
/// message or field errors replaced, so that no failure text shows one. A failure that holds
/// none of them comes back unchanged; a masked one keeps its message form, status and field
/// errors, and its type when it is a refusal of the request (a validation or business rule).
std::exception_ptr withoutEchoedSecrets(std::exception_ptr failure, const QStringList &secrets);

/// The texts of a settings object that may be credentials: every text value at any depth,
/// short words left out, since masking them would garble a message without hiding anything.
QStringList secretTextsOf(const nlohmann::ordered_json &settings);
