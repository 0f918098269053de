#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <string>

// JSON values hold QString as UTF-8 text: `Json(text)`, `json[key] = text`, `value.get<QString>()`.
// Reading a value that is not a text fails as reading a std::string does.
template <> struct nlohmann::adl_serializer<QString> {
    template <typename BasicJson> static void to_json(BasicJson &json, const QString &text)
    {
        json = text.toStdString();
    }

    template <typename BasicJson> static void from_json(const BasicJson &json, QString &text)
    {
        text = QString::fromStdString(json.template get<std::string>());
    }
};
