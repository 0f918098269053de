#pragma once

#include <QWidget>

class QuoteWidgetSettingsPage;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Where a company administrator sets up the quote-request form for the company's web site;
/// without a company a notice, without the permission to edit the company the access wall.
class QuoteWidgetScreen : public QWidget {
    Q_OBJECT
public:
    explicit QuoteWidgetScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// The settings page; none without a company.
    [[nodiscard]] QuoteWidgetSettingsPage *settingsPage() const { return _page; }

private:
    QuoteWidgetSettingsPage *_page = nullptr;
};
