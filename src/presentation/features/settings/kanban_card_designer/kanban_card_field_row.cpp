/*
 * Builds one row of the designer from left to right: a handle or an equal gap, the label, a style
 * button for some fields, and the switch. The constructor does all the work from the values it is
 * given, and the row stores no setting itself. Clicks leave it as signals that carry no field key,
 * so whoever connects them must know which field the row was made for.
 */
#include "presentation/features/settings/kanban_card_designer/kanban_card_field_row.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/badge.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Also the width of the gap in a row without a handle, so that labels start at the same place in
// both kinds of row.
constexpr int kFieldHandleWidth = 40;

// A hidden field's label: the text colour at half strength.
QColor dimmedFieldText()
{
    // This is a copy, so halving its alpha leaves the theme's own colour as it was.
    QColor text = ui::theme().colors.onSurface;
    text.setAlphaF(0.5);
    return text;
}

} // namespace

bool KanbanCardFieldRow::isStyled(const QString &key)
{
    // Built on the first call and then reused. A field whose key is absent gets no palette button,
    // and styleButton() then returns null.
    static const QSet<QString> styled { u"name"_s, u"code"_s, u"client"_s, u"billToAccount"_s,
        u"salesperson"_s, u"location"_s, u"value"_s, u"daysInStage"_s, u"deadline"_s, u"counts"_s,
        u"pendingTasks"_s, u"checklist"_s };
    return styled.contains(key);
}

KanbanCardFieldRow::KanbanCardFieldRow(
    const KanbanCardFieldPref &field, bool draggable, bool hasStyle, bool mayStyle, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _visible(new ui::Switch)
{
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    setObjectName(u"kanbanCardField_"_s + field.key);
    auto *row = new QHBoxLayout;
    contentLayout()->setContentsMargins(ui::theme().spacing.xs, ui::theme().spacing.xxs,
        ui::theme().spacing.md, ui::theme().spacing.xxs);
    contentLayout()->addLayout(row);
    if (draggable) {
        _handle = new IconView(u"drag_indicator"_s, 24, theme.colors.onSurfaceVariant);
        _handle->setObjectName(u"kanbanCardFieldHandle"_s);
        _handle->setFixedWidth(kFieldHandleWidth);
        row->addWidget(_handle);
    } else {
        row->addSpacing(kFieldHandleWidth);
    }
    auto *label = new QLabel(texts::cardFieldLabel(l10n, field.key));
    label->setObjectName(u"kanbanCardFieldLabel"_s);
    if (!field.visible)
        keepTextColor(label, &dimmedFieldText);
    row->addWidget(label, 1);
    if (isStyled(field.key)) {
        _style = new ui::IconButton(u"palette"_s);
        _style->setObjectName(u"kanbanCardFieldStyle"_s);
        _style->setContentColor(hasStyle ? theme.colors.primary : theme.colors.onSurfaceVariant);
        // A member without the right still sees the button and its colour, but it is disabled and
        // the tooltip gives the reason.
        _style->setToolTip(mayStyle ? texts::cardFieldStyle(l10n) : texts::styleAdminOnly(l10n));
        _style->setEnabled(mayStyle);
        if (hasStyle) {
            auto *dot = new ui::Badge(_style);
            dot->setObjectName(u"kanbanCardFieldStyleBadge"_s);
            dot->adjustSize();
            // The badge is in no layout, so it is placed by hand, 4 from the top and right edges.
            // With a button hint of 40 and a badge 8 wide, x is 40 - 8 - 4 = 28. adjustSize() has
            // to run first because width() is read here.
            dot->move(_style->sizeHint().width() - dot->width() - 4, 4);
        }
        connect(_style, &ui::IconButton::clicked, this, &KanbanCardFieldRow::styleRequested);
        row->addWidget(_style);
    }
    _visible->setObjectName(u"kanbanCardFieldVisible"_s);
    _visible->setChecked(field.visible);
    connect(_visible, &ui::Switch::clicked, this, &KanbanCardFieldRow::visibilityToggled);
    row->addWidget(_visible);
}
