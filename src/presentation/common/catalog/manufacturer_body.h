#pragma once

#include "data/models/catalog/catalog.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>

/// What the manufacturer form holds, as typed.
struct ManufacturerInput {
    QString name;
    QString website;
    QString notes;
};

/// The form's fields as the backend keeps them: the name trimmed, a website without a scheme
/// given "https://", a blank website or notes as null. Against the manufacturer being changed
/// only the fields that differ from it are kept.
nlohmann::ordered_json manufacturerBody(
    const ManufacturerInput &input, const std::optional<Manufacturer> &current);
