/*
 * Lets the user choose which project cards are shown and in what order. The preferences provider
 * holds the truth: ticks and drags in the list are sent to it as toggles and reorders, and its
 * changes come back through a subscription that rebuilds the rows. A delegate draws the tick boxes
 * and handles clicks on them. The dialog's reset button acts on the same provider, so the list
 * follows it without a direct link.
 */
#include "presentation/features/projects/project_page/customize_cards_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/features/projects/project_page/project_detail_preferences_provider.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDialogContentWidth = 400;

constexpr int kTickBox = 18;
constexpr int kTickBoxRadius = 2;

/// Draws each row's tick in the theme's colours (the platform's own drew a black square in
/// either state): an outlined box, filled with the primary and marked when ticked.
class ThemedTickDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        // The base class paints the row's content shifted right by the tick's room, while the tick
        // is placed from the unshifted rectangle.
        QStyleOptionViewItem rest(option);
        rest.rect.setLeft(rest.rect.left() + room());
        QStyledItemDelegate::paint(painter, rest, index);
        paintTick(
            *painter, tickBox(option.rect), index.data(Qt::CheckStateRole).toInt() == Qt::Checked);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The base hint leaves out a tick because initStyleOption drops that feature, so the room
        // for it is added exactly once.
        const QSize text = QStyledItemDelegate::sizeHint(option, index);
        return { text.width() + room(),
            std::max(text.height(), kTickBox + ui::theme().spacing.sm) };
    }

    /// A click on the box ticks or unticks the row; the rest of the row keeps selecting and
    /// dragging it.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override
    {
        const auto type = event->type();
        // Other events, such as the space key, keep the base class's way of ticking.
        if (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonPress
            && type != QEvent::MouseButtonDblClick)
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton
            || !tickBox(option.rect).contains(mouse->position().toPoint()))
            return false;
        // Only the release flips the state; a press or double click on the box is merely reported
        // as handled, so one click changes the tick once.
        if (type == QEvent::MouseButtonRelease) {
            const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
        return true;
    }

    /// Where the row's box stands within the row's rectangle.
    static QRect tickBox(const QRect &row)
    {
        // The added 1 makes up for the centre of an even height being rounded down: a row of 40
        // from y = 0 has its centre at 19, so the box starts at 19 - 9 + 1 = 11 and leaves 11
        // pixels above and below.
        return { row.left() + ui::theme().spacing.sm, row.center().y() - kTickBox / 2 + 1, kTickBox,
            kTickBox };
    }

protected:
    // The platform's own tick is left out: this delegate draws its own.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Must follow the base call, which sets this feature for items that have a check state.
        option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
    }

private:
    // The box with the same gap on both sides; painting and the size hint must agree on it.
    static int room() { return kTickBox + 2 * ui::theme().spacing.sm; }

    static void paintTick(QPainter &painter, const QRect &box, bool ticked)
    {
        const ui::ColorScheme &colors = ui::theme().colors;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(box).adjusted(1, 1, -1, -1);
        if (ticked) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colors.primary);
            painter.drawRoundedRect(frame, kTickBoxRadius, kTickBoxRadius);
            ui::paintIcon(painter, frame, u"check"_s, colors.onPrimary);
        } else {
            // The 2-wide pen reaches 1 pixel beyond its path, so the extra inset gives the
            // outlined box the same outer size, 16 by 16, as the filled one.
            painter.setPen(QPen(colors.onSurfaceVariant, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), kTickBoxRadius, kTickBoxRadius);
        }
        painter.restore();
    }
};

/// The list of the dialog: one row per listed card, ticked when shown, dragged to reorder.
class CardChoiceList : public QListWidget {
public:
    CardChoiceList(state::Scope &scope, QList<ProjectDetailCardId> switchedOff)
        : _scope(scope)
        , _switchedOff(std::move(switchedOff))
    {
        setObjectName(u"customizeCardsList"_s);
        setDragDropMode(QAbstractItemView::InternalMove);
        setDefaultDropAction(Qt::MoveAction);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setFixedWidth(kDialogContentWidth);
        setItemDelegate(new ThemedTickDelegate(this));
        connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
            // Filling sets data on items already in the list, which emits this signal too; without
            // the check those changes would be taken for the user's ticks.
            if (_filling)
                return;
            const auto card = ProjectDetailCardId(item->data(Qt::UserRole).toInt());
            const bool shown = item->checkState() == Qt::Checked;
            // Queued because a toggle can lead to fill(), which deletes the items, and the one
            // being reported is still in use during this signal.
            QMetaObject::invokeMethod(
                this,
                [this, card, shown] {
                    // Toggles only when the preference disagrees with the tick: hidden but ticked,
                    // or shown but unticked. A change that is already stored is thus not flipped
                    // back.
                    if (_scope.read(projectDetailPreferencesProvider).isHidden(card) == shown)
                        _scope.notifier(projectDetailPreferencesProvider)->toggle(card);
                },
                Qt::QueuedConnection);
        });
        connect(model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex &, int start, int, const QModelIndex &, int row) {
                // The model reports the destination as counted before the row is taken out.
                // Dragging row 0 to just before row 3 gives row = 3 and a final index of 2;
                // dragging row 3 up to 1 stays 1.
                const int to = row > start ? row - 1 : row;
                // A copy of the order the drag started from, since a refill may replace the member
                // before the queued call runs.
                const QList<ProjectDetailCardId> listed = _listed;
                QMetaObject::invokeMethod(
                    this,
                    [this, start, to, listed] {
                        _scope.notifier(projectDetailPreferencesProvider)
                            ->reorder(start, to, listed);
                        // Brings the rows and the listed order back in line with the stored
                        // preferences after the view has moved its own row.
                        fill();
                    },
                    Qt::QueuedConnection);
            });
        _prefs = state::watch(scope, projectDetailPreferencesProvider, this,
            [this](const ProjectDetailPrefs &) { fill(); });
        fill();
    }

private:
    // Rebuilds all rows from the current preferences. Each row carries its card id as user data,
    // which is how a later tick finds its card.
    void fill()
    {
        const ProjectDetailPrefs prefs = _scope.read(projectDetailPreferencesProvider);
        const AppLocalizations l10n = pageTexts(this);
        _filling = true;
        clear();
        _listed = listedCards(prefs, _switchedOff);
        for (ProjectDetailCardId card : _listed) {
            auto *item = new QListWidgetItem(projectDetailCardLabel(l10n, card), this);
            item->setData(Qt::UserRole, int(card));
            // Leaving out the drop flag means a row can be dropped between others but not onto
            // one.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                | Qt::ItemIsDragEnabled);
            item->setCheckState(prefs.isHidden(card) ? Qt::Unchecked : Qt::Checked);
        }
        // Tall enough for every row, taking the first row's height for all. With no rows the hint
        // of -1 is multiplied by 0, leaving just the frame.
        setFixedHeight(sizeHintForRow(0) * int(_listed.size()) + 2 * frameWidth());
        _filling = false;
    }

    state::Scope &_scope;
    QList<ProjectDetailCardId> _switchedOff;
    QList<ProjectDetailCardId> _listed;
    bool _filling = false;
    state::Subscription _prefs;
};

} // namespace

// The list and the reset handler keep a reference to the scope, so it must outlive the dialog. The
// task finishes only after the dialog has closed.
QCoro::Task<> customizeProjectCards(
    QWidget *context, state::Scope &scope, QList<ProjectDetailCardId> switchedOff)
{
    if (!context)
        co_return;
    const AppLocalizations l10n = pageTexts(context);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::customizeCards(l10n), context->window());
    dialog->setObjectName(u"customizeCardsDialog"_s);
    dialog->contentLayout()->addWidget(new CardChoiceList(scope, std::move(switchedOff)));
    ui::Button *reset
        = dialog->addAction(texts::resetLayout(l10n), ui::Dialog::ActionRole::Secondary);
    reset->setObjectName(u"customizeCardsReset"_s);
    QObject::connect(reset, &ui::Button::clicked, dialog,
        [&scope] { scope.notifier(projectDetailPreferencesProvider)->reset(); });
    dialog->addAction(texts::close(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"customizeCardsClose"_s);
    dialog->open();
    auto closing = DialogClosed(dialog.data());
    co_await std::move(closing);
    // The pointer is null if the parent window was destroyed during the wait and took the dialog
    // with it.
    if (dialog)
        dialog->deleteLater();
}
