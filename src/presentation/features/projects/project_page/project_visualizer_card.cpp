/*
 * Shows a project's visualizer renders as a strip of tiles and offers a new link and the removal
 * of all its sessions. The sessions provider is the single source: each notice from it makes
 * render read the current state and swap the card's content for a strip, an empty text, an error
 * or a ring. Sharing and removing do not touch the content themselves; they write and rely on that
 * notice. Dialogs run as coroutines owned by the card, so code after an await must expect that the
 * card may be gone.
 */
#include "presentation/features/projects/project_page/project_visualizer_card.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/clients/clickable_row.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/projects/visualizer_link_dialog.h"
#include "presentation/common/projects/visualizer_session_writes_holder.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/network_image_cache.h"
#include "presentation/common/widgets/images/tv_network_image.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/projects/project_page/project_visualizer_sessions_provider.h"
#include "presentation/features/projects/project_page/zoom_pan_image.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/dialog.h"
#include "ui/network_picture.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRenderStripHeight = 140;
constexpr int kRenderTileWidth = 150;
constexpr int kLoadingBandHeight = 48;

// The sessions go one at a time, each awaited before the next, so an exception from one leaves the
// later ones undeleted and reaches the caller. Both parameters are taken by value because the
// coroutine needs them after the caller's own copies may be gone.
QCoro::Task<> removeEach(
    std::shared_ptr<VisualizerSessionWritesHolder> writes, QList<VisualizerPhotoSession> sessions)
{
    for (const VisualizerPhotoSession &session : sessions)
        co_await writes->deleteSession(session.id);
}

QWidget *brokenRender()
{
    auto *box = new QWidget;
    // The palette's Window colour is painted only with this on.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, ui::theme().colors.surfaceContainerHighest);
    box->setPalette(palette);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(new IconView(u"broken_image"_s, 32, ui::theme().colors.onSurfaceVariant), 0,
        Qt::AlignCenter);
    return box;
}

/// The render's picture in a view that zooms and pans: a ring while it arrives, the
/// broken-picture mark when it cannot be loaded.
QWidget *zoomableRender(const QString &url, int height)
{
    auto *box = new QWidget;
    box->setMinimumHeight(height);
    auto *stack = new QStackedLayout(box);
    auto *view = new ZoomPanImage;
    view->setObjectName(u"visualizerRenderZoom"_s);
    auto *loading = new QWidget;
    auto *ring = new ui::CircularProgress;
    ring->setFixedSize(32, 32);
    (new QHBoxLayout(loading))->addWidget(ring, 0, Qt::AlignCenter);
    QWidget *broken = brokenRender();
    broken->setObjectName(u"visualizerRenderBroken"_s);
    // A stacked layout shows one page at a time, starting with the first one added, here the ring.
    stack->addWidget(loading);
    stack->addWidget(view);
    stack->addWidget(broken);
    auto *picture = new ui::NetworkPicture(&networkImageCache(), box);
    // Brings the visible page in line with the picture's state. It runs on each change and once by
    // hand below, and captures plain pointers, which hold because all of them belong to the box
    // that is also the connection's context.
    const auto follow = [picture, stack, view, loading, broken] {
        switch (picture->state()) {
        case ui::NetworkPicture::State::Loaded:
            view->setImage(picture->image());
            stack->setCurrentWidget(view);
            view->setFocus();
            return;
        case ui::NetworkPicture::State::Loading:
            stack->setCurrentWidget(loading);
            return;
        // None shares the broken page, so a picture that is neither loaded nor on its way does not
        // leave a ring turning forever.
        case ui::NetworkPicture::State::None:
        case ui::NetworkPicture::State::Failed:
            stack->setCurrentWidget(broken);
            return;
        }
    };
    QObject::connect(picture, &ui::NetworkPicture::changed, box, follow);
    picture->setUrl(url);
    // Shows the state that setUrl left behind without depending on a change signal for it.
    follow();
    return box;
}

/// The render's picture, whole, with its material as the title.
QCoro::Task<void> showRenderPreview(QWidget *context, VisualizerPhotoRender render)
{
    const AppLocalizations l10n = pageTexts(context);
    QPointer<ui::Dialog> dialog
        = new ui::Dialog(render.materialLabel.value_or(texts::aiVisualizer(l10n)), context);
    dialog->setObjectName(u"visualizerRenderPreview"_s);
    // The dialog frees itself once closed, which is why it is held by a QPointer and not deleted
    // here.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog keeps 24 pixels from the window's edges; the title and the close row take
    // the rest of what is not the picture.
    const int windowHeight = context->window()->height();
    // The picture gets the window's height less 2 * 24 + 160 = 208 pixels, and at least 240. A
    // window 900 high gives 692; one 400 high would give 192 and so gets 240.
    dialog->contentLayout()->addWidget(zoomableRender(
        render.resultUrl.value_or(QString()), std::max(240, windowHeight - 2 * 24 - 160)));
    dialog->addAction(texts::close(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"visualizerRenderClose"_s);
    // open returns at once, so the wait for the closing is the await that follows.
    dialog->open();
    co_await DialogClosed(dialog);
}

} // namespace

// Sessions are flattened into one list, and renders with a missing or empty address are left out.
// renderTile depends on this, as it dereferences the address unchecked.
QList<VisualizerPhotoRender> shownRenders(const QList<VisualizerPhotoSession> &sessions)
{
    QList<VisualizerPhotoRender> renders;
    for (const VisualizerPhotoSession &session : sessions)
        for (const VisualizerPhotoRender &render : session.renders)
            if (render.resultUrl && !render.resultUrl->isEmpty())
                renders.append(render);
    return renders;
}

ProjectVisualizerCard::ProjectVisualizerCard(
    state::Scope &scope, QString projectId, QString clientId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _clientId(std::move(clientId))
    , _delete(new ui::IconButton(u"delete"_s))
    , _column(new QVBoxLayout)
{
    const AppLocalizations l10n = pageTexts(parent);
    auto *body = new QWidget;
    body->setLayout(_column);
    _column->setContentsMargins(0, 0, 0, 0);
    auto *actions = new QWidget;
    auto *header = new QHBoxLayout(actions);
    header->setContentsMargins(0, 0, 0, 0);
    auto *share = new ui::Button(texts::shareLink(l10n), ui::Button::Variant::Text);
    share->setIconName(u"link"_s);
    share->setObjectName(u"visualizerShareLink"_s);
    connect(share, &ui::Button::clicked, this, &ProjectVisualizerCard::shareLink);
    header->addWidget(share);
    _delete->setObjectName(u"visualizerRemove"_s);
    _delete->setToolTip(texts::delete_(l10n));
    // Hidden until render finds sessions to remove.
    _delete->hide();
    connect(_delete, &ui::IconButton::clicked, this, &ProjectVisualizerCard::removeSessions);
    header->addWidget(_delete);
    auto *card = new SectionCard({ .child = body,
        .title = texts::aiVisualizer(l10n),
        .icon = u"auto_awesome"_s,
        .trailing = actions });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
    // The callback ignores the value it is handed, because render reads the provider itself. That
    // lets the same method serve the first build below.
    _sessions = state::watch(scope, projectVisualizerSessionsProvider(_projectId), this,
        [this](const auto &) { render(); });
    render();
}

void ProjectVisualizerCard::render()
{
    const auto sessions = _scope.read(projectVisualizerSessionsProvider(_projectId));
    const AppLocalizations l10n = pageTexts(this);
    // This depends on the sessions, not on their pictures: a session without a finished render can
    // still be removed while the card shows its empty text.
    _delete->setVisible(sessions.hasValue() && !sessions.value().isEmpty());
    QWidget *next = nullptr;
    // The value is asked for first, so a state that has one shows it even if it also reports
    // loading or an error.
    if (sessions.hasValue()) {
        const QList<VisualizerPhotoRender> renders = shownRenders(sessions.value());
        if (renders.isEmpty()) {
            auto *empty = new QLabel(texts::aiVisualizerEmpty(l10n));
            empty->setWordWrap(true);
            empty->setFont(ui::theme().font(ui::theme().text.bodySmall));
            keepMutedText(empty);
            next = empty;
            next->setObjectName(u"visualizerEmpty"_s);
        } else {
            auto *strip = new QScrollArea;
            strip->setObjectName(u"visualizerRenders"_s);
            // 140 + 16 = 156 pixels, so a horizontal scroll bar has room without taking it from
            // the tiles' height.
            strip->setFixedHeight(kRenderStripHeight + 16);
            strip->setFrameShape(QFrame::NoFrame);
            strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            auto *row = new QWidget;
            auto *tiles = new QHBoxLayout(row);
            tiles->setContentsMargins(0, 0, 0, 0);
            tiles->setSpacing(ui::theme().spacing.sm);
            for (const VisualizerPhotoRender &each : renders)
                tiles->addWidget(renderTile(each));
            tiles->addStretch(1);
            // The row goes in after its tiles: the scroll area is not resizable, so it takes the
            // row's size from its size hint at this moment. Tiles added later would not widen it.
            strip->setWidget(row);
            next = strip;
        }
    } else if (sessions.hasError() && !sessions.isLoading()) {
        auto *error = new QLabel(texts::errorOccurred(l10n));
        error->setObjectName(u"visualizerError"_s);
        error->setFont(ui::theme().font(ui::theme().text.bodySmall));
        setTextColor(error, ui::theme().colors.error);
        next = error;
    } else {
        next = new QWidget;
        next->setFixedHeight(kLoadingBandHeight);
        auto *band = new QHBoxLayout(next);
        auto *ring = new ui::CircularProgress;
        ring->setFixedSize(20, 20);
        band->addWidget(ring, 0, Qt::AlignCenter);
    }
    // _content is null on the first call. The result is kept so that the next render knows which
    // widget to replace.
    _content = swapLayoutWidget(_column, _content, next);
}

// Needs a render with an address, which shownRenders ensures.
QWidget *ProjectVisualizerCard::renderTile(const VisualizerPhotoRender &render)
{
    // The render is captured by value, since the list it comes from is gone by the time of a
    // click. The card, not the tile, owns the preview's task, because a new render may replace the
    // tile while the preview is open.
    auto *tile = new ClickableRow([this, render] {
        runForOwner(this, [this, render] { return showRenderPreview(this, render); });
    });
    tile->setObjectName(u"visualizerRender_"_s + render.id);
    tile->setCursor(Qt::PointingHandCursor);
    tile->setFixedSize(kRenderTileWidth, kRenderStripHeight);
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs);
    // The picture is 140 - 24 = 116 pixels high; the rest of the tile is for the gap and the
    // caption.
    column->addWidget(new TvNetworkImage({ .imageUrl = *render.resultUrl,
                          .width = kRenderTileWidth,
                          .height = kRenderStripHeight - 24,
                          .errorView = brokenRender() }),
        1);
    if (render.materialLabel) {
        auto *caption = new QLabel(QFontMetrics(font()).elidedText(
            *render.materialLabel, Qt::ElideRight, kRenderTileWidth));
        caption->setObjectName(u"visualizerRenderCaption"_s);
        caption->setFont(ui::theme().font(ui::theme().text.bodySmall));
        column->addWidget(caption);
    }
    return tile;
}

void ProjectVisualizerCard::shareLink()
{
    // The link's session reaches the card through the write's change notice.
    runForOwner(this, [this]() -> QCoro::Task<void> {
        co_await showVisualizerLinkDialog(this, _scope, _clientId, _projectId, std::nullopt);
    });
}

// Asks first, then deletes whatever sessions the provider holds at the time of the answer.
void ProjectVisualizerCard::removeSessions()
{
    runForOwner(this, [this]() -> QCoro::Task<void> {
        // The card may be destroyed while the question is open, so this is checked before any
        // member is used again.
        const QPointer<ProjectVisualizerCard> self(this);
        const AppLocalizations l10n = pageTexts(this);
        ConfirmationDialogOptions options = ConfirmationDialog::deleteOptions(this);
        const std::optional<bool> confirmed = co_await ConfirmationDialog::ask(
            this, texts::aiVisualizer(l10n), texts::aiVisualizerRemoveConfirm(l10n), options);
        // The answer is optional: comparing with true stops on a refusal and on no answer alike.
        if (confirmed != true || !self)
            co_return;
        // Read after the confirmation, not before, so sessions that came or went meanwhile are
        // counted rightly. Without a value the list is empty and removeEach has nothing to delete.
        const auto held = _scope.read(projectVisualizerSessionsProvider(_projectId));
        const QList<VisualizerPhotoSession> sessions
            = held.hasValue() ? held.value() : QList<VisualizerPhotoSession> {};
        const auto writes = _scope.notifier(visualizerSessionWritesProvider);
        // A removal that stops half way says so; each removal's change notice shows what is
        // left.
        co_await awaitAction(this, removeEach(writes, sessions));
    });
}
