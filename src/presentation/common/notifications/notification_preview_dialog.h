#pragma once

#include "presentation/common/projects/stage_preview_providers.h"

#include "state/subscription.h"
#include "ui/modal_overlay.h"

class QVBoxLayout;
namespace ui {
class TabBar;
}
struct NotificationPreview;

/// One automatic notification as the backend renders it for a stage, shown per channel: e-mail
/// (its HTML through the safe preview), in-app and push. It covers the whole window: a bar with
/// close, the title and the template's editor, the channels' tabs under the title, and the body.
class NotificationPreviewDialog : public ui::ModalOverlay {
    Q_OBJECT
public:
    NotificationPreviewDialog(state::Scope &scope, NotificationPreviewKey key, QWidget *parent);

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    QWidget *topBar();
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
    /// Under the title; made anew for each answer, so that a new answer starts on its first tab.
    QVBoxLayout *_tabsLayout;
    ui::TabBar *_tabs = nullptr;
};
