/*
 * Collects attachment names from an e-mail log entry's JSON metadata, skipping unusable entries
 * one by one instead of giving up the whole list.
 */
#include "presentation/common/email/email_attachments.h"

#include "data/models/administration/email_log.h"

#include <nlohmann/json.hpp>

QStringList emailAttachmentNames(const EmailLog &log, const std::optional<EmailLog> &detail)
{
    // The choice covers the metadata as a whole: loaded metadata without attachments gives an
    // empty list and does not fall back to the list entry.
    const std::optional<OpaqueJson> &metadata
        = detail && detail->metadata ? detail->metadata : log.metadata;
    if (!metadata || !metadata->isObject())
        return {};
    const nlohmann::ordered_json &attachments = metadata->at("attachments");
    if (!attachments.is_array())
        return {};
    QStringList names;
    for (const nlohmann::ordered_json &entry : attachments) {
        if (!entry.is_object())
            continue;
        const auto name = entry.find("name");
        if (name == entry.end() || name->is_null())
            continue;
        // A name that is not a string is kept as its JSON text, so the number 7 becomes "7".
        const QString text = name->is_string() ? QString::fromStdString(name->get<std::string>())
                                               : QString::fromStdString(name->dump());
        if (!text.isEmpty())
            names << text;
    }
    return names;
}
