/*
 * Draws one row of a settings page and hands taps on it to tapSettingsRow. The constructor only
 * builds labels and layouts; refresh() fills them when the row is first shown and again after a
 * change of theme or locale, for which a hidden row merely clears _drawn and waits for its next
 * showEvent. A lock set by a SettingsLockScope is not copied into the row but looked up through
 * its parents on each use, so the scope only has to refresh the rows below it. Texts are cut to
 * the width of their labels, so a resized label cuts them anew.
 */
#include "presentation/common/settings/settings_nav_tile.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/common/settings/settings_row_tap.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTextLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLeadingSize = 24;
constexpr int kTileLockSize = 18;
constexpr int kChevronSize = 20;
constexpr int kTitleLines = 2;

// The label starts without a parent; the layout it is added to gives it one, and with it an owner.
QLabel *tileIcon(const QString &name, const QColor &color, int size)
{
    auto *label = new QLabel;
    label->setPixmap(ui::icon(name, color, size).pixmap(size, size));
    label->setFixedSize(size, size);
    return label;
}

// The text wrapped at `width` and cut with an ellipsis after `lines` lines.
QString elidedLines(const QString &text, const QFont &font, int width, int lines)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    int lastStart = 0;
    int count = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the next line is created, as it decides where that line
        // starts.
        line.setLineWidth(width);
        if (++count == lines)
            lastStart = line.textStart();
        if (count > lines) {
            layout.endLayout();
            const QString last = QFontMetrics(font).elidedText(
                text.mid(lastStart).simplified(), Qt::ElideRight, width);
            return text.left(lastStart) + last;
        }
    }
    layout.endLayout();
    return text;
}

QString colorRule(const QColor &color)
{
    // HexArgb keeps the alpha, which the plain colour name would drop: black at alpha 97 gives
    // "color: #61000000;".
    return u"color: %1;"_s.arg(color.name(QColor::HexArgb));
}

} // namespace

SettingsLockScope::SettingsLockScope(bool locked, QWidget *parent)
    : QWidget(parent)
    , _locked(locked)
{
    setObjectName(u"settingsLockScope"_s);
}

void SettingsLockScope::setLocked(bool locked)
{
    if (_locked == locked)
        return;
    _locked = locked;
    // The search covers all depths, so rows under a nested scope are redrawn too, but they keep
    // the flag of that nearer scope.
    for (SettingsNavTile *tile : findChildren<SettingsNavTile *>())
        tile->refresh();
}

bool SettingsLockScope::of(const QWidget *widget)
{
    // The search starts at the parent, so a scope passed in does not count itself. The first scope
    // found decides: a row in an unlocked scope inside a locked one is not locked.
    for (const QWidget *above = widget ? widget->parentWidget() : nullptr; above;
         above = above->parentWidget()) {
        if (const auto *scope = qobject_cast<const SettingsLockScope *>(above))
            return scope->isLocked();
    }
    return false;
}

SettingsNavTile::SettingsNavTile(state::Scope &state, Options options, QWidget *parent)
    : QWidget(parent)
    , _state(state)
    , _options(std::move(options))
    , _icon(new QLabel(this))
    , _title(new QLabel(this))
    , _subtitle(new QLabel(this))
    , _trailingRow(new QHBoxLayout)
{
    setObjectName(u"settingsNavTile"_s);
    const ui::Theme &t = ui::theme();
    _icon->setFixedSize(kLeadingSize, kLeadingSize);
    _title->setObjectName(u"settingsNavTileTitle"_s);
    _title->setTextFormat(Qt::PlainText);
    _title->setWordWrap(true);
    _title->setFont(t.font(t.text.bodyLarge));
    _title->setMaximumHeight(kTitleLines * QFontMetrics(_title->font()).lineSpacing());
    _subtitle->setObjectName(u"settingsNavTileSubtitle"_s);
    _subtitle->setTextFormat(Qt::PlainText);
    // Ignored lets the layout make the label narrower than its text; a long second line is elided
    // instead of widening the row.
    _subtitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The labels get their widths from the layout, after the texts were set; their resize events
    // are the moment to cut the texts again.
    _title->installEventFilter(this);
    _subtitle->installEventFilter(this);
    QFont small = t.font(t.text.bodySmall);
    small.setPixelSize(12);
    _subtitle->setFont(small);

    auto *text = new QVBoxLayout;
    text->setSpacing(ui::theme().spacing.xxs);
    text->addWidget(_title);
    text->addWidget(_subtitle);
    _trailingRow->setSpacing(ui::theme().spacing.xs);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.lg,
        ui::theme().spacing.sm);
    row->setSpacing(ui::theme().spacing.lg);
    row->addWidget(_icon, 0, Qt::AlignVCenter);
    row->addLayout(text, 1);
    row->addLayout(_trailingRow);
    // setParent hides the widget as well; rebuildTrailing() makes it visible again unless the row
    // is locked.
    if (_options.trailing)
        _options.trailing->setParent(this);
    // Drawn once shown: the scope chip reads the texts of the window the row is placed in.
    // A hidden row is drawn again when it is next shown.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        if (isVisible())
            refresh();
        else
            _drawn = false;
    });
}

bool SettingsNavTile::isLocked() const
{
    return _options.locked || SettingsLockScope::of(this);
}

bool SettingsNavTile::hasNormalLook() const
{
    // A locked row looks normal even when it is not enabled, because a tap on it still does
    // something: it offers the company setup.
    return _options.enabled || isLocked();
}

std::optional<QString> SettingsNavTile::secondLine() const
{
    if (hasNormalLook())
        return _options.subtitle;
    // A row without the normal look has a second line even if no reason was given for it; its
    // ordinary subtitle is not shown then.
    return _options.disabledSubtitle.value_or(texts::administratorsOnly(pageTexts(this)));
}

void SettingsNavTile::refresh()
{
    const ui::Theme &t = ui::theme();
    const bool normal = hasNormalLook();
    const QColor disabled = ui::withAlpha(t.colors.onSurface, 0.38);
    const QColor iconColor = normal ? t.colors.onSurfaceVariant : disabled;
    _icon->setPixmap(
        ui::icon(_options.icon, iconColor, kLeadingSize).pixmap(kLeadingSize, kLeadingSize));
    // A row of the normal look takes its colours from the application's style sheet: a sheet
    // of the label's own is parsed for each label, and again at every change of theme.
    const QString normalRule = _options.ink ? colorRule(_options.ink()) : QString();
    _title->setStyleSheet(normal ? normalRule : colorRule(disabled));
    const std::optional<QString> second = secondLine();
    _subtitle->setVisible(second.has_value());
    // The tooltip doubles as the store of the uncut second line: elideTexts() reads it back, so it
    // must be set before that call.
    _subtitle->setToolTip(second.value_or(QString()));
    elideTexts();
    // The muted colour at full strength: fainter, the line is too weak to read.
    if (normal)
        keepMutedText(_subtitle);
    _subtitle->setStyleSheet(normal ? normalRule : colorRule(disabled));
    _drawn = true;
    // A row that is neither enabled nor locked is inactive, its texts included.
    for (QWidget *part : { static_cast<QWidget *>(_icon), static_cast<QWidget *>(_title),
             static_cast<QWidget *>(_subtitle) })
        part->setEnabled(normal);
    setCursor(isLocked() || _options.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    rebuildTrailing();
}

// The title in two lines and the second line in one, cut with an ellipsis at the width the
// layout gave them.
void SettingsNavTile::elideTexts()
{
    // Without a width or while hidden there is nothing to cut to, so the whole title is set.
    // Cutting starts from the title in the options, not from the label's text, so a widened row
    // regains what was cut.
    const int titleWidth = _title->width();
    _title->setText(titleWidth > 0 && _title->isVisible()
            ? elidedLines(_options.title, _title->font(), titleWidth, kTitleLines)
            : _options.title);
    const QString line = _subtitle->toolTip();
    const int width = _subtitle->width();
    _subtitle->setText(width > 0 && _subtitle->isVisible()
            ? _subtitle->fontMetrics().elidedText(line, Qt::ElideRight, width)
            : line);
}

// Three cases: a locked row shows the lock and hides the caller's widget; an unlocked one shows
// the caller's widget if there is one, or else the chevron, with the scope chip before it when a
// scope is set.
void SettingsNavTile::rebuildTrailing()
{
    const ui::Theme &t = ui::theme();
    // Only widgets made here are held in _trailingDefault, so the caller's widget survives each
    // rebuild. Deleting the old one also takes it out of the layout, together with the chip and
    // chevron inside it.
    delete _trailingDefault;
    _trailingDefault = nullptr;
    if (_options.trailing)
        _options.trailing->setVisible(!isLocked());
    QWidget *shown = nullptr;
    if (isLocked()) {
        shown = tileIcon(u"lock"_s, ui::withAlpha(t.colors.onSurfaceVariant, 0.6), kTileLockSize);
        shown->setObjectName(u"settingsNavTileLock"_s);
    } else if (!_options.trailing) {
        shown = new QWidget(this);
        shown->setObjectName(u"settingsNavTileChevron"_s);
        auto *compact = new QHBoxLayout(shown);
        compact->setContentsMargins({});
        compact->setSpacing(ui::theme().spacing.xs);
        if (_options.scope)
            compact->addWidget(new SettingsScopeChip(*_options.scope, true, shown));
        const QColor chevron = _options.enabled ? t.colors.onSurfaceVariant
                                                : ui::withAlpha(t.colors.onSurface, 0.38);
        compact->addWidget(tileIcon(u"chevron_right"_s, chevron, kChevronSize));
    }
    if (shown) {
        _trailingDefault = shown;
        _trailingRow->addWidget(shown, 0, Qt::AlignVCenter);
    } else {
        // This runs at every refresh of such a row; Qt takes a widget out of its present layout
        // before adding it, so it does not pile up.
        _trailingRow->addWidget(_options.trailing, 0, Qt::AlignVCenter);
    }
}

void SettingsNavTile::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // dragging off the row before letting go cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

void SettingsNavTile::tap()
{
    // The lock is worked out at the moment of the tap and includes the scope above. Disabled rows
    // are passed on too: tapSettingsRow decides that nothing happens.
    tapSettingsRow(this, _state,
        { .title = _options.title,
            .route = _options.route,
            .enabled = _options.enabled,
            .locked = isLocked(),
            .onTap = _options.onTap });
}

void SettingsNavTile::changeEvent(QEvent *event)
{
    // The second line may come from the page's texts, which follow the language.
    if (event->type() == QEvent::LocaleChange) {
        if (isVisible())
            refresh();
        else
            _drawn = false;
    }
    QWidget::changeEvent(event);
}

bool SettingsNavTile::eventFilter(QObject *watched, QEvent *event)
{
    // The resize is only observed: the label still gets the event through the base class's answer.
    if ((watched == _title || watched == _subtitle) && event->type() == QEvent::Resize)
        elideTexts();
    return QWidget::eventFilter(watched, event);
}

void SettingsNavTile::showEvent(QShowEvent *event)
{
    if (!_drawn)
        refresh();
    QWidget::showEvent(event);
}
