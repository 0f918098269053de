/*
 * Draws a two-segment switch between account and client, rebuilt whole from `_args` whenever these
 * are set. Both the constructor and `setArgs` go through `build`, which drops the old content and
 * creates the new under the one lasting column layout. A choice is only reported through
 * `onChanged`; `_args.billToType` stays as it was until the owner passes a new value to `setArgs`.
 */
#include "presentation/common/clients/bill_to_selector_field.h"

#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"

#include "ui/buttons/segmented_button.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

BillToSelectorField::BillToSelectorField(const AppLocalizations &l10n, Args args, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _args(std::move(args))
{
    setObjectName(u"billToSelectorField"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    build();
}

void BillToSelectorField::setArgs(Args args)
{
    _args = std::move(args);
    build();
}

void BillToSelectorField::build()
{
    if (_content != nullptr) {
        // The old switch may be the one whose signal is being handled: it goes on the next turn.
        layout()->removeWidget(_content);
        _content->hide();
        _content->deleteLater();
        _content = nullptr;
        _segments = nullptr;
    }
    // An invisible field takes no room; only a field hidden here is shown again here.
    if (!_args.visible) {
        _hiddenByArgs = true;
        hide();
        // With no content built, `segments()` answers null for as long as the args say invisible.
        return;
    }
    if (_hiddenByArgs) {
        _hiddenByArgs = false;
        show();
    }
    const ui::Theme &theme = ui::theme();
    // Any value other than "account" counts as the client, an empty one included.
    const bool account = _args.billToType == u"account"_s;

    ui::Card *card = _args.inCard ? new ui::Card(ui::Card::Variant::Outlined) : nullptr;
    _content = card != nullptr ? static_cast<QWidget *>(card) : new QWidget;
    QVBoxLayout *column = card != nullptr ? card->contentLayout() : new QVBoxLayout(_content);
    // The card needs room on all four sides; the bare field only sets itself off from what is
    // above it.
    if (card != nullptr)
        column->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm,
            ui::theme().spacing.sm, ui::theme().spacing.sm);
    else
        column->setContentsMargins(0, ui::theme().spacing.md, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);

    auto *heading = new QHBoxLayout;
    heading->setSpacing(ui::theme().spacing.sm);
    QLabel *icon = rowIcon(account ? u"business"_s : u"person"_s, theme.colors.primary, 20);
    icon->setObjectName(account ? u"billToAccountIcon"_s : u"billToClientIcon"_s);
    heading->addWidget(icon);
    QLabel *title = rowText(
        texts::billTo(_l10n) + u':', theme.text.titleSmall.withWeight(600), theme.colors.onSurface);
    title->setObjectName(u"billToHeading"_s);
    heading->addWidget(title, 1);
    column->addLayout(heading);

    _segments = new ui::SegmentedButton;
    _segments->setObjectName(u"billToSegments"_s);
    // A party whose name is not known, or empty, is named by its kind: a segment is never blank.
    const auto named = [](const std::optional<QString> &name, const QString &kind) {
        return name && !name->trimmed().isEmpty() ? *name : kind;
    };
    _segments->addSegment(named(_args.accountName, texts::account(_l10n)), u"business"_s);
    _segments->addSegment(named(_args.clientName, texts::client(_l10n)), u"person"_s);
    // Selected before the signal is connected, so this first choice never reaches `onChanged`.
    _segments->setSelected({ account ? kAccountSegment : kClientSegment });
    connect(
        _segments, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &chosen) {
            // An emptied selection has no party to report.
            if (chosen.isEmpty())
                return;
            const QString value = chosen.contains(kAccountSegment) ? u"account"_s : u"client"_s;
            // The callback is copied first because it may call `setArgs`, which replaces `_args`
            // and would destroy the function while it is running.
            if (const auto onChanged = _args.onChanged)
                onChanged(value);
        });
    column->addWidget(_segments);
    layout()->addWidget(_content);
}
