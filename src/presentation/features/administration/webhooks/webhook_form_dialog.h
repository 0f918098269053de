#pragma once

#include "data/models/administration/webhook.h"

#include "state/subscription.h"
#include "ui/dialog.h"

#include <QStringList>

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class CircularProgress;
class TextField;
} // namespace ui

/// Shows a webhook's signing secret once, in a dialog over `window`.
void revealWebhookSecret(QWidget *window, const QString &secret);

/// Creates a webhook, or edits one: its name, target address and the events it subscribes to
/// (none is allowed). A refused save is told and the dialog keeps what was typed; a saved
/// webhook closes it, a new one showing its signing secret once.
class WebhookFormDialog : public ui::Dialog {
    Q_OBJECT
public:
    WebhookFormDialog(
        state::Scope &scope, std::optional<Webhook> webhook, QWidget *parent = nullptr);

    [[nodiscard]] ui::TextField *nameField() const { return _name; }
    [[nodiscard]] ui::TextField *urlField() const { return _url; }
    [[nodiscard]] ui::Button *saveButton() const { return _save; }
    /// The events to send: the webhook's own first, in their order, then those chosen since.
    [[nodiscard]] const QStringList &selectedEvents() const { return _selected; }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    void showEvents();
    void submit();
    void setBusy(bool busy);
    void finish(const std::optional<WebhookCreateResult> &created);

    state::Scope &_scope;
    std::optional<Webhook> _webhook;
    ui::TextField *_name;
    ui::TextField *_url;
    QWidget *_events;
    ui::Button *_cancel;
    ui::Button *_save;
    ui::CircularProgress *_busyMark;
    QStringList _selected;
    bool _busy = false;
    state::Subscription _eventsWatch;
};
