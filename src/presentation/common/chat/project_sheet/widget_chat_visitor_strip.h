#pragma once

#include "core/utils/json/opaque_json.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

namespace visitorstrip {

/// A metadata entry as text: a text as it stands, a number or a flag written out; none when the
/// map or the entry is missing or null.
[[nodiscard]] std::optional<QString> entryText(
    const std::optional<OpaqueJson> &metadata, const char *key);
/// "mailto:" or "tel:" with `value` as the address alone: whatever it holds stays inside it,
/// so no header, body or second address can be slipped in.
[[nodiscard]] QUrl contactLink(const QString &scheme, const QString &value);
/// The visitor's page as a link to open: only a web address with a host; none otherwise.
[[nodiscard]] std::optional<QUrl> pageLink(const QString &address);

} // namespace visitorstrip

/// Under a website chat's header: chips for the visitor's e-mail and phone (which open the mail
/// and phone programs), the page the visitor wrote from (which opens in the browser) and the
/// visitor's language. Nothing shows when there is none of these and no referrer.
class WidgetChatVisitorStrip : public QWidget {
    Q_OBJECT
public:
    /// `open` hands a link to the system, which opens it when it can.
    WidgetChatVisitorStrip(const std::optional<QString> &email, const std::optional<QString> &phone,
        const std::optional<OpaqueJson> &metadata, std::function<void(const QUrl &)> open,
        QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
