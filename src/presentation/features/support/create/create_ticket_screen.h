#pragma once

#include "data/models/messaging/pending_attachment.h"
#include "presentation/features/support/create/create_ticket_draft.h"

#include "router/route.h"
#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class FileDropZone;
class QLabel;
class SaveButtonBar;
struct DroppedFile;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Chip;
class FlowLayout;
class TextArea;
} // namespace ui

/// A new ticket: its type, what happened (typed or dictated), files, photos and captures of the
/// application, and the captured context of where the user was.
class CreateTicketScreen : public QWidget {
    Q_OBJECT
public:
    struct Args {
        /// A ticket to resume; without one the screen takes the pending capture and context.
        std::optional<CreateTicketDraft> draft;
        /// The navigator the draft pill floats over and how the screen leaves it; for the
        /// routed page (none given) the router's view, left by going back.
        QPointer<QWidget> navigator;
        std::function<void()> leave;
        /// A ticket was created; the routed page goes back with true when none is given.
        std::function<void()> created;
    };

    /// The routed page: no draft.
    CreateTicketScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
    CreateTicketScreen(state::Scope &scope, Args args, QWidget *parent = nullptr);

    void submit();
    void pickPhotos();
    void pickAttachments();
    void attachScreenshot();
    void handleDroppedFiles(const QList<DroppedFile> &files);
    void removeAttachment(int index);
    /// Hands the draft to the draft pill and leaves; opening the pill resumes it in a dialog.
    void minimizeForScreenshots();

    [[nodiscard]] const QList<PendingAttachment> &attachments() const { return _attachments; }
    [[nodiscard]] TicketCategory category() const { return _category; }
    [[nodiscard]] const std::optional<nlohmann::ordered_json> &ticketContext() const
    {
        return _ticketContext;
    }
    [[nodiscard]] ui::TextArea *descriptionField() const { return _description; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildBody();
    QWidget *buildCategoryChips();
    QWidget *buildAttachmentTools();
    void renderContextLine();
    void renderAttachments();
    void append(const QList<PendingAttachment> &attachments);
    void growDescription();
    QCoro::Task<> send();

    state::Scope &_scope;
    Args _args;
    TicketCategory _category = TicketCategory::BugReport;
    QList<PendingAttachment> _attachments;
    std::optional<nlohmann::ordered_json> _ticketContext;
    bool _fallbackTried = false;
    bool _focused = false;
    QWidget *_contextLine = nullptr;
    QLabel *_contextText = nullptr;
    ui::TextArea *_description = nullptr;
    QWidget *_attachmentsFlow = nullptr;
    ui::FlowLayout *_flow = nullptr;
    QWidget *_noAttachments = nullptr;
    SaveButtonBar *_bar = nullptr;
    state::Subscription _creating;
};
