#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

/// A card processor's own card page, shown in an embedded browser: the card is typed into the
/// processor's page, never into the application's widgets, and the page reports what it made of
/// the card as one JSON message on a named script channel.
class HostedCardForm {
public:
    struct Page {
        QUrl address;
        /// The name under which the page finds the channel it reports on.
        QString channelName;
        /// The signed-in user's authorization header value, sent with the page's own request
        /// only (never in its address); empty for a page that takes no session.
        QByteArray authorization;
    };

    struct Events {
        /// The text of a message the page posted on its channel.
        std::function<void(const QString &message)> reported;
        /// The page could not be loaded.
        std::function<void()> failedToLoad;
    };

    virtual ~HostedCardForm() = default;

    /// The view showing the page, a child of the `parent` the form was made with.
    [[nodiscard]] virtual QWidget *view() const = 0;
    /// Starts loading `page`; answers through `events` until the form is destroyed.
    virtual void open(const Page &page, Events events) = 0;
};

/// The web forms module's form (Qt WebEngine), exported as `torvanel_make_hosted_card_form`.
using MakeHostedCardForm = HostedCardForm *(QWidget *parent);
