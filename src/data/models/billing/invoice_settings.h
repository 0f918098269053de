#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// The company's invoice defaults and its tax and invoicing policies. The default record stands for
// a company that has none yet.
struct InvoiceSettings {
    std::optional<QString> defaultNotes;
    std::optional<QString> defaultTerms;
    std::optional<QString> defaultPaymentInfo;
    qint64 defaultDueDays = 30;
    bool autoAttachProjectFiles = false;
    QString taxAllocationStrategy = QStringLiteral("proportional");
    QString invoiceDisplayMode = QStringLiteral("simple");
    bool deferInvoiceUntilCompletion = false;
    bool taxAllLineItems = false;
    bool taxMaterialLineItems = true;
    bool editPaidInvoices = false;

    static InvoiceSettings fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const InvoiceSettings &) const = default;
};

std::size_t qHash(const InvoiceSettings &value, std::size_t seed = 0);
