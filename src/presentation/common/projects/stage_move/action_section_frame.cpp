/*
 * Builds the tinted panel, with its icon, texts and checkbox, that the sections of the move dialog
 * are made of, along with small text and icon lines to fill it. The constructor lays out the
 * header row and leaves an empty details layout below it, which callers fill through details().
 * The panel keeps no checked state of its own: a toggle goes straight to the callback in the Spec.
 */
#include "presentation/common/projects/stage_move/action_section_frame.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/checkbox.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ActionSectionFrame::ActionSectionFrame(const Spec &spec, QWidget *parent)
    : QWidget(parent)
    , _details(new QVBoxLayout)
{
    // The caller's name goes on the panel, while the parts inside have fixed names, so a part such
    // as sectionCheck has to be looked up within its own panel.
    setObjectName(spec.objectName);
    const ui::Theme &theme = ui::theme();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm,
        ui::theme().spacing.sm, ui::theme().spacing.sm + ui::theme().spacing.xxs);
    layout->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(new IconView(spec.iconName, 22, theme.colors.primary, this), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    auto *title = sectionText(
        spec.title, theme.text.bodyMedium.withWeight(500), theme.colors.onSurface, this);
    title->setObjectName(u"sectionTitle"_s);
    texts->addWidget(title);
    texts->addWidget(
        sectionText(spec.description, theme.text.bodySmall, theme.colors.onSurfaceVariant, this));
    if (!spec.note.isEmpty()) {
        auto *note
            = sectionText(spec.note, theme.text.bodySmall, theme.colors.onSurfaceVariant, this);
        note->setObjectName(u"sectionNote"_s);
        texts->addWidget(note);
    }
    row->addLayout(texts, 1);
    auto *check = new ui::Checkbox(QString(), this);
    check->setObjectName(u"sectionCheck"_s);
    check->setChecked(spec.checked);
    // Connected after setChecked(), so the initial state cannot reach the callback as if the user
    // had clicked. The callback is copied because the Spec may be a temporary, and tested because
    // calling an empty std::function throws.
    connect(check, &ui::Checkbox::toggled, this, [onToggled = spec.onToggled](bool on) {
        if (onToggled)
            onToggled(on);
    });
    row->addWidget(check, 0, Qt::AlignVCenter);
    layout->addLayout(row);
    _details->setContentsMargins(0, 0, ui::theme().spacing.xs, 0);
    _details->setSpacing(ui::theme().spacing.sm);
    // Only here does the details layout, created without a parent in the initialiser list, come
    // under the panel's ownership.
    layout->addLayout(_details);
}

// The half transparent fill lets what lies behind the panel show through. The colour is read from
// the theme at each paint, so a repaint is enough to pick up a new one.
void ActionSectionFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::withAlpha(ui::theme().colors.surfaceContainerHighest, 0.5));
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
}

// Plain text format shows names and descriptions literally, even when they contain markup
// characters.
QLabel *sectionText(
    const QString &text, const ui::TextStyle &style, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(style));
    setTextColor(label, color);
    return label;
}

// The icon is aligned to the top so that it stays beside the first line when the text wraps.
QWidget *iconTextLine(
    const QString &iconName, const QString &text, const QColor &color, QWidget *parent)
{
    auto *line = new QWidget(parent);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    row->addWidget(new IconView(iconName, 16, color, line), 0, Qt::AlignTop);
    row->addWidget(sectionText(text, ui::theme().text.bodySmall, color, line), 1);
    return line;
}

QWidget *arrowLine(const QString &text, QWidget *parent)
{
    auto *line = iconTextLine(u"arrow_right"_s, text, ui::theme().colors.onSurfaceVariant, parent);
    line->setObjectName(u"previewLine"_s);
    return line;
}
