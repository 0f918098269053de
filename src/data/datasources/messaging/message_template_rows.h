#pragma once

#include "core/network/api_row.h"

#include <QString>

/// The rows of one kind of message template: each kind keeps its templates under a path of its
/// own, with the same operations below it.
struct MessageTemplateRows {
    ApiRow list;
    ApiRow byId;
    ApiRow duplicate;
    /// A template mailed by hand, logged with the e-mails sent.
    ApiRow send;
    ApiRow preview;
    ApiRow seedDefaults;
    ApiRow restoreDefaults;
    ApiRow variables;
    ApiRow triggerEvents;
};

/// What a kind offers beyond its templates themselves.
struct MessageTemplateOffers {
    /// Its templates are mailed by hand.
    bool mailed = false;
    /// It has default templates to seed and restore.
    bool defaults = false;
};

/// The rows of the kind kept under `base` ("/sms-templates"), whose writes change `resource`; a
/// row of what the kind does not offer is sent with no method.
[[nodiscard]] MessageTemplateRows messageTemplateRows(
    const QString &base, const QString &resource, MessageTemplateOffers offers);
