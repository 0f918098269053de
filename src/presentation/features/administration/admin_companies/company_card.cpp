/*
 * Lays out one company as a clickable outlined card: badge, text column and chevron in a single
 * row. The constructor builds everything once from the company it is given and keeps none of it,
 * so changed data needs a new card. An e-mail, place or creation day that is missing leaves its
 * line or chip out.
 */
#include "presentation/features/administration/admin_companies/company_card.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/administration/admin_companies/company_badge.h"
#include "presentation/features/administration/shared/admin_moments.h"

#include "ui/box_layouts.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kCompanyCardLogoRadius = 22;
constexpr int kSmallInfoIconSize = 14;

QWidget *smallInfo(const QString &icon, const QString &text, const QString &name)
{
    const ui::Theme &theme = ui::theme();
    auto *info = new QWidget;
    info->setObjectName(name);
    QLabel *label = styledLabel(text, theme.text.labelSmall);
    // QLabel guesses the format by default and would render text that looks like markup; plain
    // text shows it as typed.
    label->setTextFormat(Qt::PlainText);
    keepMutedText(label);
    ui::row(info, theme.spacing.xs,
        { IconView::themed(
              icon, kSmallInfoIconSize, [] { return ui::theme().colors.onSurfaceVariant; }),
            label },
        QMargins());
    return info;
}

QLabel *companyCardLine(const QString &text, const ui::TextStyle &style, const QString &name)
{
    QLabel *label = styledLabel(text, style);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    // The label's own width hint is ignored, so a long name or e-mail cannot force the card wider
    // than its list.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

CompanyCard::CompanyCard(
    state::Scope &scope, const AppLocalizations &l10n, const AdminCompany &company, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
{
    setObjectName(u"adminCompanyCard_"_s + company.id);
    setClickable(true);
    const ui::Theme &theme = ui::theme();

    auto *text = new QWidget;
    auto *column = new QVBoxLayout(text);
    column->setContentsMargins({});
    column->setSpacing(theme.spacing.xxs);
    QLabel *name = companyCardLine(company.name, theme.text.titleSmall, u"adminCompanyName"_s);
    column->addWidget(name);
    if (company.email) {
        QLabel *email
            = companyCardLine(*company.email, theme.text.bodySmall, u"adminCompanyEmail"_s);
        keepMutedText(email);
        column->addWidget(email);
    }
    auto *infos = new QWidget;
    auto *flow = new ui::FlowLayout(infos, theme.spacing.md);
    flow->setContentsMargins({});
    if (const auto place = companyPlaceText(company.city, company.state, company.country))
        flow->addWidget(smallInfo(u"location_on"_s, *place, u"adminCompanyPlace"_s));
    flow->addWidget(smallInfo(
        u"people"_s, QString::number(company.teamMembersCount), u"adminCompanyTeamSize"_s));
    // Without a day text there is no chip at all, not an empty one.
    if (const auto created = adminDayText(scope, l10n, company.createdAt))
        flow->addWidget(smallInfo(u"calendar_today"_s, *created, u"adminCompanyCreated"_s));
    column->addWidget(infos);

    auto *line = new QWidget;
    auto *row = ui::row(line, theme.spacing.md,
        { companyBadge(company.logo, company.name, kCompanyCardLogoRadius), text,
            IconView::themed(u"chevron_right"_s, theme.spacing.xl,
                [] { return ui::theme().colors.onSurfaceVariant; }) },
        QMargins());
    // The text column takes the width left beside the badge and the chevron; its name and e-mail
    // lines ask for none themselves.
    row->setStretchFactor(text, 1);
    contentLayout()->addWidget(line);
}
