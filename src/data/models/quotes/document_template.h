#pragma once

#include "data/models/quotes/quote_pdf_settings.h"

#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <optional>

enum class DocumentTemplateType { Quote, Invoice };

// The text that names the kind to the backend: "quote" or "invoice".
QString documentTemplateTypeText(DocumentTemplateType type);

// A named print template: a full set of PDF settings for quotes or for invoices.
struct DocumentTemplate {
    // The empty text for a template not yet stored; the text "null" when the backend sent none,
    // which must never reach a request path (isUsableInPath).
    QString id = QStringLiteral("null");
    QString docType;
    QString name;
    bool isDefault = false;
    qint64 sortOrder = 0;
    QuotePdfSettings settings;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    // A copy with the fields that `edit` sets.
    [[nodiscard]] DocumentTemplate copyWith(
        const std::function<void(DocumentTemplate &)> &edit) const;
    static DocumentTemplate fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const DocumentTemplate &) const = default;
};

std::size_t qHash(const DocumentTemplate &value, std::size_t seed = 0);
