#include "presentation/common/navigation/placeholder_page.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/routing.h"

#include "ui/text_theme.h"
#include "ui/theme.h"

#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString parametersText(const QHash<QString, QString> &parameters)
{
    QStringList names = parameters.keys();
    std::sort(names.begin(), names.end());
    QStringList lines;
    for (const QString &name : names)
        lines.append(name + u" = "_s + parameters.value(name));
    return lines.join(u'\n');
}

QLabel *addLabel(QVBoxLayout *layout, const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setVisible(!text.isEmpty());
    layout->addWidget(label);
    return label;
}

} // namespace

PlaceholderPage::PlaceholderPage(
    QString routeName, const router::RouteState &state, QWidget *parent)
    : QWidget(parent)
    , _routeName(std::move(routeName))
    , _state(state)
{
    setObjectName(u"routePlaceholderPage"_s);
    const AppLocalizations l10n = pageTexts(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);
    layout->addStretch();
    QLabel *title = addLabel(layout, u"placeholderRouteName"_s, _routeName);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    addLabel(layout, u"placeholderNotice"_s, texts::routePlaceholderNotice(l10n));
    addLabel(layout, u"placeholderPathParameters"_s, parametersText(state.pathParameters));
    addLabel(layout, u"placeholderQuery"_s, state.uri.query(QUrl::FullyDecoded));
    addLabel(layout, u"placeholderExtra"_s,
        state.extra.isValid() ? texts::routePlaceholderExtraGiven(l10n) : QString());
    layout->addStretch();
}
