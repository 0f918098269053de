#include "presentation/common/shell/shortcuts_help_dialog.h"

#include "core/shortcuts/keyboard_shortcuts_service.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/keyboard_shortcuts.h"
#include "ui/flow_layout.h"

#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxSide = 600;
constexpr int kMargin = 24;

QLabel *styledLabel(const QString &text, const ui::TextStyle &style, const QColor &color)
{
    auto *label = new QLabel(text);
    label->setFont(ui::theme().font(style));
    label->setStyleSheet(u"color: %1;"_s.arg(color.name(QColor::HexArgb)));
    return label;
}

QWidget *keyCap(const QString &keys)
{
    const ui::Theme &t = ui::theme();
    auto *cap = new QLabel(keys);
    cap->setObjectName(u"shortcutKeys"_s);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(t.font(t.text.labelMedium).pixelSize());
    cap->setFont(mono);
    cap->setStyleSheet(u"QLabel { color: %1; background: %2; border: 1px solid %3;"
                       " border-radius: 4px; padding: 2px 6px; }"_s.arg(t.colors.onSurface.name(),
                           t.colors.surface.name(), t.colors.outlineVariant.name()));
    return cap;
}

QWidget *shortcutChip(const ShortcutInfo &info)
{
    const ui::Theme &t = ui::theme();
    auto *chip = new QFrame;
    chip->setObjectName(u"shortcutChip"_s);
    chip->setStyleSheet(u"#shortcutChip { background: %1; border-radius: 8px; }"_s.arg(
        t.colors.surfaceContainerHighest.name()));
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(t.spacing.md, t.spacing.xs + ui::theme().spacing.xxs, t.spacing.sm,
        t.spacing.xs + ui::theme().spacing.xxs);
    row->setSpacing(t.spacing.sm);
    auto *label = styledLabel(info.label, t.text.bodyMedium, t.colors.onSurface);
    label->setObjectName(u"shortcutLabel"_s);
    row->addWidget(label);
    row->addWidget(keyCap(info.display));
    return chip;
}

QWidget *header(ui::ModalOverlay *dialog, const AppLocalizations &l10n)
{
    const ui::Theme &t = ui::theme();
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(t.spacing.md);
    auto *symbol = new QLabel;
    symbol->setPixmap(ui::icon(u"keyboard"_s, t.colors.primary, 24).pixmap(24));
    row->addWidget(symbol);
    auto *title
        = styledLabel(texts::keyboardShortcutsTitle(l10n), t.text.titleLarge, t.colors.onSurface);
    title->setObjectName(u"shortcutsHelpTitle"_s);
    row->addWidget(title);
    row->addWidget(styledLabel(u"Windows/Linux"_s, t.text.bodySmall, t.colors.onSurfaceVariant));
    row->addStretch();
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"shortcutsHelpClose"_s);
    QObject::connect(close, &ui::IconButton::clicked, dialog, &QDialog::accept);
    row->addWidget(close);
    return bar;
}

QWidget *body(const QList<ShortcutCategory> &categories)
{
    const ui::Theme &t = ui::theme();
    auto *content = new QWidget;
    content->setObjectName(u"shortcutsHelpContent"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(t.spacing.sm);
    for (const ShortcutCategory &category : categories) {
        QFont bold = t.font(t.text.titleSmall);
        bold.setBold(true);
        auto *title = new QLabel(category.title);
        title->setObjectName(u"shortcutsCategory"_s);
        title->setFont(bold);
        title->setStyleSheet(u"color: %1;"_s.arg(t.colors.primary.name()));
        column->addSpacing(t.spacing.sm);
        column->addWidget(title);
        auto *chips = new QWidget;
        auto *flow = new ui::FlowLayout(chips, t.spacing.sm);
        for (const ShortcutInfo &info : category.shortcuts)
            flow->addWidget(shortcutChip(info));
        column->addWidget(chips);
    }
    column->addStretch();

    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"shortcutsHelpBody"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    scroll->setStyleSheet(u"QScrollArea, #shortcutsHelpContent { background: transparent; }"_s);
    return scroll;
}

} // namespace

ShortcutsHelpDialog::ShortcutsHelpDialog(QWidget *parent)
    : ui::ModalOverlay(parent)
{
    setObjectName(u"shortcutsHelpDialog"_s);
    const ui::Theme &t = ui::theme();
    const AppLocalizations l10n = pageTexts(parent);
    const KeyboardShortcutsService service;

    auto *card = new ui::SurfaceFrame(surface());
    card->setColors(t.components.dialog.background.value_or(t.colors.surfaceContainerHigh),
        t.components.dialog.border.value_or(Qt::transparent));
    card->setRadius(t.components.dialog.radius);
    auto *outer = new QVBoxLayout(surface());
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);

    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(t.components.dialog.padding);
    layout->setSpacing(t.spacing.md);
    layout->addWidget(header(this, l10n));
    layout->addWidget(body(service.allShortcutsByCategory(l10n)), 1);
    auto *footer
        = styledLabel(texts::pressShortcutToOpenHelp(l10n, service.getShortcutDisplay(u"help"_s)),
            t.text.bodySmall, t.colors.onSurfaceVariant);
    footer->setObjectName(u"shortcutsHelpFooter"_s);
    footer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(footer);
}

QRect ShortcutsHelpDialog::surfaceGeometry(const QSize &overlay) const
{
    const int width = qMin(kMaxSide, overlay.width() - 2 * kMargin);
    const int height = qMin(kMaxSide, overlay.height() - 2 * kMargin);
    return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
}

ShortcutsHelpDialog *showShortcutsHelpDialog(QWidget *context)
{
    auto *dialog = new ShortcutsHelpDialog(context);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}
