/*
 * Builds an icon, a label above its copyable value and, when asked for, a copy button, then
 * handles taps on the row as a whole. The options stay in the row because the copy button and the
 * tap read them long after construction.
 */
#include "presentation/common/widgets/rows/info_row.h"

#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/copyable_text.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

InfoRow::InfoRow(InfoRowOptions options, QWidget *parent)
    : QWidget(parent)
    , _options(std::move(options))
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(new IconView(_options.icon, 18, theme.colors.onSurfaceVariant), 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xxs);
    auto *label = new QLabel(_options.label);
    label->setObjectName(u"infoRowLabel"_s);
    label->setTextFormat(Qt::PlainText);
    label->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(label);
    column->addWidget(label);
    // The value takes the caller's font if there is one, else the medium body font at weight 500.
    auto *value = new CopyableText(_options.value,
        _options.valueFont ? _options.valueFont : theme.font(theme.text.bodyMedium.withWeight(500)),
        _options.maxLines);
    value->setObjectName(u"infoRowValue"_s);
    column->addWidget(value);
    row->addLayout(column, 1);

    // A value of nothing but spaces gets no button, as there would be nothing useful to copy.
    if (_options.copyable && !_options.value.trimmed().isEmpty()) {
        const AppLocalizations l10n = pageTexts(parent);
        auto *copy = new ui::IconButton(u"content_copy"_s);
        copy->setObjectName(u"infoRowCopy"_s);
        copy->setToolTip(texts::copy(l10n));
        connect(copy, &QAbstractButton::clicked, this, [this] {
            // The texts and the value are looked up at the click, with the row itself as the place
            // to ask from.
            ClipboardHelper::copy(QPointer<QWidget>(this), pageTexts(this), _options.value);
        });
        row->addWidget(copy, 0, Qt::AlignVCenter);
    }
    // The hand shows only on rows that do something when tapped.
    if (_options.onTap)
        setCursor(Qt::PointingHandCursor);
}

void InfoRow::mouseReleaseEvent(QMouseEvent *event)
{
    // Decided before the base handler sees the event. The call queued below has the row as its
    // context, so Qt drops it if the row is destroyed before the event loop gets to it.
    const bool tapped = _options.onTap && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
    // A tap may open a dialog whose own loop rebuilds the page, this row with it: it runs once
    // the release is over, from a copy of its own.
    if (tapped)
        QMetaObject::invokeMethod(
            this, [tap = _options.onTap] { tap(); }, Qt::QueuedConnection);
}
