/*
 * Builds a popup list of a card's actions and reports the choice through a callback. show() maps
 * the pointer to window coordinates, fills the rows through build() and opens the dialog. A click
 * goes from the row to choose(), which stores the key and accepts, and the finished signal then
 * passes the key on. build() has to run before the menu opens, because surfaceGeometry() sizes the
 * panel from the width and height measured there.
 */
#include "presentation/common/projects/kanban_board/kanban_context_menu.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/shell/workspace_tabs_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEntryHeight = 40;
constexpr int kEntryPadding = 12;
constexpr int kMenuIconSize = 20;
constexpr int kMenuIconGap = 12;

/// One full-width row of the menu: icon, gap and label cut with an ellipsis.
class KanbanMenuEntry : public QWidget {
public:
    KanbanMenuEntry(QString icon, QString label, QColor iconColor, QColor textColor,
        std::function<void()> onTap, QWidget *parent = nullptr)
        : QWidget(parent)
        , _icon(std::move(icon))
        , _label(std::move(label))
        , _iconColor(iconColor)
        , _textColor(textColor)
        , _onTap(std::move(onTap))
    {
        setFixedHeight(kEntryHeight);
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the row when the pointer enters or leaves, which the underMouse() tint
        // in paintEvent() relies on.
        setAttribute(Qt::WA_Hover);
    }

    // The width at which the label needs no ellipsis: 2 * 12 + 20 + 12 = 56 plus the text, rounded
    // up, so a label 150.3 wide asks for 207. The font has to be the one paintEvent() uses, or
    // labels would be cut too early or too late.
    [[nodiscard]] int naturalWidth() const
    {
        const ui::Theme &theme = ui::theme();
        return int(std::ceil(2 * kEntryPadding + kMenuIconSize + kMenuIconGap
            + QFontMetricsF(theme.font(theme.text.bodyMedium)).horizontalAdvance(_label)));
    }

    [[nodiscard]] const QString &label() const { return _label; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (underMouse())
            painter.fillRect(rect(), ui::withAlpha(theme.colors.onSurface, ui::kHoverOpacity));
        const QRectF icon(
            kEntryPadding, (height() - kMenuIconSize) / 2.0, kMenuIconSize, kMenuIconSize);
        ui::paintIcon(painter, icon, _icon, _iconColor);
        const QFont font = theme.font(theme.text.bodyMedium);
        painter.setFont(font);
        painter.setPen(_textColor);
        // The label starts at 12 + 20 + 12 = 44, so a row 240 wide leaves it 240 - 44 - 12 = 184.
        const QRectF text(icon.right() + kMenuIconGap, 0,
            width() - icon.right() - kMenuIconGap - kEntryPadding, height());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetricsF(font).elidedText(_label, Qt::ElideRight, text.width()));
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The pressed row keeps getting mouse events until the button goes up, wherever the
        // pointer is, so letting go outside the row cancels the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _onTap();
    }

private:
    QString _icon;
    QString _label;
    QColor _iconColor;
    QColor _textColor;
    std::function<void()> _onTap;
};

// The line is returned without a parent; the layout it is added to gives it one.
QFrame *menuDivider()
{
    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, ui::theme().colors.outlineVariant);
    line->setPalette(palette);
    return line;
}

} // namespace

// The menu opens with its top left corner at the pointer, and each axis is corrected only when the
// menu would run past the right or bottom edge.
KanbanMenuPlacement kanbanContextMenuPlacement(
    QPoint position, QSize window, int topInset, int bottomInset, int moveTargets)
{
    const int w = window.width();
    const int h = window.height();
    const int maxHeight = h - topInset - bottomInset - 32;
    KanbanMenuPlacement placement { position.x(), position.y(), maxHeight };
    // Tested with the greatest width, not the real one, which is not passed in. At x 800 in a
    // window 1000 wide, 800 + 240 is too far, so left becomes 1000 - 240 - 8 = 752.
    if (position.x() + KanbanContextMenu::kMaxWidth > w)
        placement.left = w - KanbanContextMenu::kMaxWidth - 8;
    // Worked out from the number of targets, not measured: 4 targets give 7 * 40 + 40 = 320. Rows
    // that build() leaves out are not known here, so the real menu can be shorter.
    const int estimate = (moveTargets + 3) * 40 + 40;
    if (position.y() + estimate > h - bottomInset) {
        // With no insets, a window 600 high, a pointer at y 400 and an estimate of 320, the top
        // becomes 600 - 320 - 8 = 272.
        const int top = (h - bottomInset) - std::min(estimate, maxHeight) - 8;
        // The inner max keeps the upper bound from falling below the lower one in a very low
        // window, which std::clamp does not allow.
        placement.top = std::clamp(top, topInset + 8, std::max(topInset + 8, h - 100));
    }
    return placement;
}

KanbanContextMenu::KanbanContextMenu(QWidget *page, QPoint position, int moveTargets)
    : ui::ModalOverlay(page)
    , _position(position)
    , _moveTargets(moveTargets)
{
    setObjectName(u"kanbanContextMenu"_s);
}

KanbanContextMenu *KanbanContextMenu::show(bool canDelete, QWidget *page, QPoint position,
    const QList<KanbanStage> &moveTargets, Done done)
{
    const QPoint inWindow = page->window()->mapFromGlobal(position);
    auto *menu = new KanbanContextMenu(page, inWindow, int(moveTargets.size()));
    // The menu deletes itself once closed, so the pointer show() returns must not be used after
    // that.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const AppLocalizations l10n = AppLocalizations::of(page);
    menu->build(l10n, workspaceTabsFit(page), canDelete, moveTargets);
    // Only choose() sets _chosen, so a dismissed menu passes an empty optional to the callback.
    connect(menu, &QDialog::finished, menu, [menu, done = std::move(done)](int) {
        if (done)
            done(menu->_chosen);
    });
    menu->open();
    return menu;
}

void KanbanContextMenu::build(const AppLocalizations &l10n, bool tabsFit, bool canDelete,
    const QList<KanbanStage> &moveTargets)
{
    const ui::Theme &theme = ui::theme();
    auto *scroll = new QScrollArea(surface());
    scroll->setObjectName(u"kanbanContextMenuScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    _entries = new QVBoxLayout(content);
    _entries->setContentsMargins(0, ui::theme().spacing.xs + ui::theme().spacing.xxs, 0,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    _entries->setSpacing(0);
    addEntry(u"open_in_new"_s, texts::open(l10n), u"open"_s);
    if (tabsFit)
        addEntry(u"tab"_s, texts::openInNewTab(l10n), u"open_tab"_s);
    _entries->addWidget(menuDivider());
    // Without targets the header and the second divider are left out too, so no two dividers meet.
    if (!moveTargets.isEmpty()) {
        auto *header = new QLabel(texts::moveToStageLabel(l10n));
        header->setObjectName(u"kanbanMenuMoveHeader"_s);
        header->setFont(theme.font(theme.text.labelSmall.withWeight(600)));
        keepMutedText(header);
        header->setContentsMargins(
            kEntryPadding, ui::theme().spacing.sm, kEntryPadding, ui::theme().spacing.xs);
        _entries->addWidget(header);
        for (const KanbanStage &stage : moveTargets)
            addEntry(stage.icon(), getLocalizedName(stage, l10n), u"move_"_s + stage.id,
                QColor::fromRgba(stage.color()));
        _entries->addWidget(menuDivider());
    }
    if (canDelete)
        addEntry(
            u"delete"_s, texts::delete_(l10n), u"delete"_s, theme.colors.error, theme.colors.error);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(surface());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // Taken from the content once all rows are in, as the scroll area's own size hint need not
    // match the full height of the rows.
    _contentHeight = content->sizeHint().height();
}

void KanbanContextMenu::addEntry(const QString &icon, const QString &label, const QString &key,
    const QColor &iconColor, const QColor &textColor)
{
    const ui::Theme &theme = ui::theme();
    // An invalid colour, which is the default argument, stands for onSurface. The key is captured
    // by value because the caller's string is gone by the time of the click.
    auto *entry
        = new KanbanMenuEntry(icon, label, iconColor.isValid() ? iconColor : theme.colors.onSurface,
            textColor.isValid() ? textColor : theme.colors.onSurface, [this, key] { choose(key); });
    entry->setObjectName(u"kanbanMenu_"_s + key);
    // The widest entry sets the panel's width, within 200 and 240: an entry that asks for 260
    // gives 240 and has its label cut.
    _contentWidth
        = std::max(_contentWidth, std::clamp(entry->naturalWidth(), kMinWidth, kMaxWidth));
    _entries->addWidget(entry);
}

void KanbanContextMenu::choose(const QString &key)
{
    // The key must be stored before accept(), which leads to the finished signal and so to the
    // callback that reads it.
    _chosen = key;
    accept();
}

QRect KanbanContextMenu::surfaceGeometry(const QSize &overlay) const
{
    // The panel takes the height of its rows up to the limit; beyond that the scroll area lets the
    // rest be reached.
    const KanbanMenuPlacement placement
        = kanbanContextMenuPlacement(_position, overlay, 0, 0, _moveTargets);
    return { placement.left, placement.top, _contentWidth,
        std::min(_contentHeight, placement.maxHeight) };
}

void KanbanContextMenu::showEvent(QShowEvent *event)
{
    ui::ModalOverlay::showEvent(event);
    // Grabbed once per showing, so later changes in the window do not appear behind the menu.
    // Without a parent the pixmap is null and only the plain fill of paintEvent() is seen.
    _window = parentWidget() ? parentWidget()->grab() : QPixmap();
}

void KanbanContextMenu::paintEvent(QPaintEvent *)
{
    // The layer over the window shows the window undimmed (the layer is opaque, so it draws the
    // window itself): only the raised panel stands out.
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.fillRect(rect(), theme.colors.surface);
    painter.drawPixmap(0, 0, _window);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF panel = surface()->geometry();
    const qreal radius = scaledRadius(CornerRadii::circular(12)).topLeft.width();
    // A soft shadow from four stacked shapes, each 1 px larger than the last and all moved 2 px
    // down, with strengths 11, 8, 5 and 2. They overlap, so it is darkest next to the panel, whose
    // own fill then covers the middle.
    for (int i = 1; i <= 4; ++i)
        painter.fillPath(ui::roundedPath(panel.adjusted(-i, -i + 2, i, i + 2), radius + i),
            argb(fixedcolors::kBlack, 14 - 3 * i));
    painter.fillPath(ui::roundedPath(panel, radius), theme.colors.surfaceContainer);
}
