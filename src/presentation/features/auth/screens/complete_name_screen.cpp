#include "presentation/features/auth/screens/complete_name_screen.h"

#include "core/route_ids/entry_route_ids.h"
#include "core/router/route_names.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/network_and_sign_in.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/navigation/auth_routing.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/sign_in/auth_notices.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CompleteNameScreen::CompleteNameScreen(state::Scope &scope, QueryParameters query, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _query(std::move(query))
    , _name(new ui::TextField(texts::fullName(pageTexts(this)), this))
    , _continue(new ui::Button({}, ui::Button::Variant::Filled, this))
{
    const AppLocalizations l10n = pageTexts(this);
    setObjectName(u"completeNameScreen"_s);
    _name->setObjectName(u"completeNameField"_s);
    _continue.button()->setObjectName(u"completeNameContinue"_s);
    _continue.setLabel(texts::continueLabel(l10n));
    _continue.button()->setIconName(u"arrow_forward"_s);
    _name->setHint(texts::enterYourName(l10n));
    _name->setPrefixIcon(u"person"_s);
    if (const auto &user = _scope.read(authProvider).user; user && !user->name.isEmpty())
        _name->setText(user->name);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    auto *title = new QLabel(texts::completeProfile(l10n), this);
    title->setObjectName(u"completeNameTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    // The bar's margins are the layout's: a label's own margins give way to the style sheet.
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(ui::theme().spacing.page);
    bar->addWidget(title, 1);
    outer->addLayout(bar);
    auto *body = new QWidget(this);
    outer->addWidget(body, 1);
    QVBoxLayout *column = addCentredColumn(body);
    auto *icon = new QLabel(body);
    keepIconColor(icon, u"person"_s, 80, [] { return ui::theme().colors.primary; });
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    auto *question = makeCentredText("title", body);
    QFont bold = question->font();
    bold.setBold(true);
    question->setFont(bold);
    question->setText(texts::whatsYourName(l10n));
    column->addWidget(question);
    auto *help = makeCentredText("body", body);
    help->setText(texts::nameHelpsPersonalize(l10n));
    column->addWidget(help);
    column->addWidget(_name);
    column->addStretch();
    auto *saveBar = new QHBoxLayout;
    saveBar->setContentsMargins(ui::theme().spacing.page);
    saveBar->addStretch();
    saveBar->addWidget(_continue.button());
    outer->addLayout(saveBar);

    const auto submit = [this] {
        runAction(this, [this] { return handleSubmit(); },
            { .failed = [this](std::exception_ptr) { _continue.setBusy(false); } });
    };
    connect(_continue.button(), &ui::Button::clicked, this, submit);
    connect(_name, &ui::TextField::returnPressed, this, submit);
    _listen
        = state::listen(_scope, authProvider, this, [this](const auto &, const AuthState &next) {
              if (next.errorMessage && !next.fieldErrors) {
                  showErrorNotice(this, *next.errorMessage);
                  _scope.notifier(authProvider)->clearError();
              }
          });
    QTimer::singleShot(0, _name->lineEdit(), qOverload<>(&QWidget::setFocus));
}

bool CompleteNameScreen::validate()
{
    const AppLocalizations l10n = pageTexts(this);
    const QString name = _name->text().trimmed();
    if (name.isEmpty())
        _name->setErrorText(texts::nameRequired(l10n));
    else if (name.size() < 2)
        _name->setErrorText(texts::nameTooShort(l10n));
    else
        _name->setErrorText({});
    return !_name->hasError();
}

QCoro::Task<> CompleteNameScreen::handleSubmit()
{
    if (!validate())
        co_return;
    const auto user = _scope.read(authProvider).user;
    if (!user)
        co_return;
    QPointer<CompleteNameScreen> self(this);
    _continue.setBusy(true);
    const QString email = user->email;
    const QString name = _name->text().trimmed();
    const std::optional<QString> phone = user->phone;
    const auto notifier = _scope.notifier(authProvider);
    co_await notifier->updateProfile(name, email, phone, std::nullopt);
    if (!self)
        co_return;
    _continue.setBusy(false);
    const AuthState state = _scope.read(authProvider);
    const QString home = sessionHome(state.user);
    const QString destination = destinationFromLoginQuery(_query, home);
    goFrom(this,
        state.needsUserType ? carryRedirect(locationOf(routeids::userType), destination, home)
                            : destination);
}
