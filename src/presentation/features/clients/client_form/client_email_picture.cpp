/*
 * Waits for a pause in typing, then asks the avatar service with a HEAD request whether the
 * address has a picture. emailChanged() restarts the pause and a 200 answer emits found();
 * userChosePicture() shuts both off for good.
 */
#include "presentation/features/clients/client_form/client_email_picture.h"

#include "core/config/outside_services.h"
#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/gravatar_utils.h"
#include "core/utils/time/clock_timer.h"
#include "presentation/features/clients/client_form/email_picture_service_provider.h"

#include "http/client.h"
#include "state/container.h"

#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

ClientEmailPicture::ClientEmailPicture(state::Scope &scope, QObject *parent)
    : QObject(parent)
    , _service(scope.read(emailPictureServiceProvider))
    , _pause(new ClockTimer(scope.read(appClockProvider), this))
{
    // The address is copied as the pause ends, so typing during the request does not change what
    // is asked.
    connect(_pause, &ClockTimer::timeout, this,
        [this] { runForOwner(this, [this, email = _pending] { return probe(email); }); });
}

void ClientEmailPicture::emailChanged(const QString &text)
{
    if (_userChose)
        return;
    // Stopping comes before the checks, so an address that became unusable also cancels the
    // look-up its earlier text had started.
    _pause->stop();
    const QString email = text.trimmed();
    // Without the service in the build settings there is nothing to ask.
    if (email.isEmpty() || !email.contains(u'@') || !_service)
        return;
    _pending = email;
    _pause->start(800ms);
}

void ClientEmailPicture::userChosePicture()
{
    _userChose = true;
    _pause->stop();
}

bool ClientEmailPicture::isWaiting() const
{
    return _pause->isActive();
}

QCoro::Task<> ClientEmailPicture::probe(QString email)
{
    QPointer<ClientEmailPicture> self(this);
    // This copy keeps the HTTP client alive if the owner is destroyed during the request.
    const std::shared_ptr<http::Client> service = _service;
    const QUrl check(gravatarCheckUrl(email));
    http::Query query;
    for (const auto &[key, value] : QUrlQuery(check).queryItems(QUrl::FullyDecoded))
        query.append({ key, value });
    int status = 0;
    try {
        auto asking = service->head(check.path(), query);
        status = (co_await std::move(asking)).statusCode;
    } catch (...) {
        co_return; // an unreachable service or a missing picture changes nothing
    }
    // The user may have picked a picture while the request ran, so the choice is checked again.
    if (self && !_userChose && status == 200)
        emit found(gravatarUrl(email));
}
