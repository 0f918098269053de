#include "presentation/common/payments/cards/hosted_card_form.h"
#include "webforms/card_form_channel.h"
#include "webforms/chromium_flags.h"

#include <QFile>
#include <QPointer>
#include <QWebChannel>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <memory>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

// The channel's script from Qt WebChannel's resources, put in every page before its own
// scripts run: a page from the network may not load it from the application's resources.
QWebEngineScript channelScript()
{
    QFile file(u":/qtwebchannel/qwebchannel.js"_s);
    QWebEngineScript script;
    if (file.open(QIODevice::ReadOnly))
        script.setSourceCode(QString::fromUtf8(file.readAll()));
    script.setName(u"qwebchannel"_s);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

class WebEngineCardForm final : public HostedCardForm {
public:
    explicit WebEngineCardForm(QWidget *parent)
    {
        applyChromiumFlags();
        _view = new QWebEngineView(parent);
        _view->setObjectName(u"hostedCardFormView"_s);
        // A private profile kept in memory: nothing typed into the processor's page is left
        // on disk, and no other page shares its cookies.
        _profile = std::make_unique<QWebEngineProfile>();
        _profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        _profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        _profile->scripts()->insert(channelScript());
        _page = new QWebEnginePage(_profile.get(), _view);
        _view->setPage(_page);
        _channel = new QWebChannel(_page);
        _page->setWebChannel(_channel);
    }

    ~WebEngineCardForm() override
    {
        // The page goes with the view, before its profile.
        delete _view.data();
    }

    [[nodiscard]] QWidget *view() const override { return _view; }

    void open(const Page &page, Events events) override
    {
        if (!_view)
            return;
        _events = std::move(events);
        _receiver = new CardFormChannel(_channel);
        QObject::connect(
            _receiver, &CardFormChannel::posted, _receiver, [this](const QString &message) {
                if (_events.reported)
                    _events.reported(message);
            });
        _channel->registerObject(page.channelName, _receiver);
        QObject::connect(_page, &QWebEnginePage::loadFinished, _page, [this](bool loaded) {
            if (!loaded && _events.failedToLoad)
                _events.failedToLoad();
        });
        QWebEngineHttpRequest request(page.address);
        if (!page.authorization.isEmpty())
            request.setHeader(QByteArrayLiteral("Authorization"), page.authorization);
        _page->load(request);
    }

private:
    QPointer<QWebEngineView> _view;
    std::unique_ptr<QWebEngineProfile> _profile;
    QWebEnginePage *_page = nullptr;
    QWebChannel *_channel = nullptr;
    CardFormChannel *_receiver = nullptr;
    Events _events;
};

} // namespace

extern "C" Q_DECL_EXPORT HostedCardForm *torvanel_make_hosted_card_form(QWidget *parent)
{
    return new WebEngineCardForm(parent);
}
static_assert(std::is_same_v<decltype(torvanel_make_hosted_card_form), MakeHostedCardForm>);
