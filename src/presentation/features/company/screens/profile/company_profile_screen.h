#pragma once

#include "data/models/identity/user.h"

#include "state/async_value.h"
#include "state/subscription.h"

#include <QWidget>

#include <memory>
#include <optional>

class CompanyContactActions;
class HolderArea;
class QLabel;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class IconButton;
}

/// The public profile of a company: logo, name, rating, how to reach it, where it is, what it
/// does and when it is open. Another company can be written to; the own one can be edited.
class CompanyProfileScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWideLayoutWidth = 900;

    CompanyProfileScreen(state::Scope &scope, QString companyId, QWidget *parent = nullptr);
    ~CompanyProfileScreen() override;

    /// Asks for a first message, starts the conversation and opens it.
    void startConversation();
    void showContactOptions();
    [[nodiscard]] const CompanyContactActions &contactActions() const { return *_contact; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void render();
    /// The company's page, laid out for the window's width.
    QWidget *showCompany(const Company &company);
    [[nodiscard]] bool isOwnCompany(const Company &company) const;
    [[nodiscard]] bool wide() const;
    QWidget *wideLayout(const Company &company);
    QWidget *narrowLayout(const Company &company);
    QWidget *header(const Company &company, QWidget *parent);
    QWidget *contactButtons(const Company &company, QWidget *parent);
    QWidget *locationInfo(const Company &company, QWidget *parent);
    QWidget *mapView(const Company &company, int height, QWidget *parent);
    QWidget *locationCard(const Company &company, QWidget *parent);
    QWidget *hoursRows(const Company &company, QWidget *parent);
    QWidget *contactCard(const Company &company, QWidget *parent);

    state::Scope &_scope;
    QString _companyId;
    std::unique_ptr<CompanyContactActions> _contact;
    state::AsyncValue<Company> _current;
    std::optional<bool> _shownWide;
    QLabel *_title;
    ui::IconButton *_phone;
    ui::IconButton *_share;
    HolderArea *_area;
    state::Subscription _details;
    state::Subscription _session;
    // Keeps the conversation holder alive while the profile is open.
    state::Subscription _conversation;
};
