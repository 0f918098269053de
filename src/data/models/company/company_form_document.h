#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

// A form the company uploaded once, to attach to the quotes it sends. A plain value without
// equality: two forms are told apart by their identifiers.
struct CompanyFormDocument {
    // The text "null" when the backend sent none.
    QString id = QStringLiteral("null");
    QString name = QStringLiteral("Form");
    // In bytes.
    qint64 size = 0;

    static CompanyFormDocument fromJson(const nlohmann::ordered_json &json);
};
