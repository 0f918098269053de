#include "presentation/features/calendar/schedule/hidden_people_notice.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/widgets/icon_view.h"
#include "presentation/common/widgets/theme_text.h"

#include "ui/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

HiddenPeopleNotice::HiddenPeopleNotice(
    const QList<std::pair<QString, qint64>> &people, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"hiddenPeopleNotice"_s);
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
    row->setContentsMargins(16, 6, 8, 6);
    row->setSpacing(10);
    row->addWidget(new IconView(u"visibility_off"_s, 18, theme.colors.onSurfaceVariant));
    auto *text = new QLabel(texts::hiddenPeopleHaveThisWork(l10n, names.join(u", "_s)));
    text->setObjectName(u"hiddenPeopleText"_s);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setMaximumHeight(2 * text->fontMetrics().lineSpacing() + 2);
    text->setFont(theme.font(theme.text.bodySmall));
    setTextColor(text, theme.colors.onSurface);
    row->addWidget(text, 1);
    auto *show = new ui::Button(texts::showThem(l10n), ui::Button::Variant::Text);
    show->setObjectName(u"hiddenPeopleShow"_s);
    connect(show, &QAbstractButton::clicked, this, [this, ids] { emit showRequested(ids); });
    row->addWidget(show);
}
