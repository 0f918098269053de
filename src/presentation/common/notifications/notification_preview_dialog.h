#pragma once

#include "presentation/common/projects/stage_preview_providers.h"

#include "state/subscription.h"
#include "ui/dialog.h"

class QVBoxLayout;
struct NotificationPreview;

/// One automatic notification as the backend renders it for a stage, shown per channel: e-mail
/// (its HTML through the safe preview), in-app and push.
class NotificationPreviewDialog : public ui::Dialog {
    Q_OBJECT
public:
    NotificationPreviewDialog(state::Scope &scope, NotificationPreviewKey key, QWidget *parent);

private:
    void render(const state::AsyncValue<NotificationPreview> &preview);
    /// The channels, and under them the note on sample data when no project fills them.
    QWidget *answeredView(const NotificationPreview &preview);
    QWidget *channelsView(const NotificationPreview &preview);
    void editTemplate();

    state::Scope &_scope;
    NotificationPreviewKey _key;
    std::optional<QString> _replyTemplateId;
    state::Subscription _preview;
    QWidget *_body = nullptr;
    QVBoxLayout *_bodyLayout;
};
