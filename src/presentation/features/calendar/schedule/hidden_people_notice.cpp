/*
 * Builds a one-row band from pairs of name and id: an icon, a sentence with the names joined by
 * commas, and a text button. The ids are collected in the same pass as the names, so a press on
 * the button emits showRequested with the ids of the people the sentence names.
 */
#include "presentation/features/calendar/schedule/hidden_people_notice.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

HiddenPeopleNotice::HiddenPeopleNotice(
    const QList<std::pair<QString, qint64>> &people, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"hiddenPeopleNotice"_s);
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // a background set for this object name would not show.
    setAttribute(Qt::WA_StyledBackground);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    QStringList names;
    QList<qint64> ids;
    for (const auto &[name, id] : people) {
        names.append(name);
        ids.append(id);
    }
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.lg,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.sm,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
    row->addWidget(new IconView(u"visibility_off"_s, 18, theme.colors.onSurfaceVariant));
    auto *text = new QLabel(texts::hiddenPeopleHaveThisWork(l10n, names.join(u", "_s)));
    text->setObjectName(u"hiddenPeopleText"_s);
    // Names are free text, so one holding something like <b> must appear as typed rather than be
    // read as rich text.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setMaximumHeight(2 * text->fontMetrics().lineSpacing() + 2);
    text->setFont(theme.font(theme.text.bodySmall));
    setTextColor(text, theme.colors.onSurface);
    row->addWidget(text, 1);
    auto *show = new ui::Button(texts::showThem(l10n), ui::Button::Variant::Text);
    show->setObjectName(u"hiddenPeopleShow"_s);
    // The list is captured by value, since the local one is gone by the time the button is
    // pressed.
    connect(show, &QAbstractButton::clicked, this, [this, ids] { emit showRequested(ids); });
    row->addWidget(show);
}
