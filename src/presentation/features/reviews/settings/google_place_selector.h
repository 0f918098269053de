#pragma once

#include "data/models/geocoding/business_candidate.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class TextField;
} // namespace ui

/// The place on Google Maps of a place id; the id is one encoded query value, so nothing in it
/// reaches the link's other parts.
QUrl googleMapsPlaceLink(const QString &placeId);

/// The card that links the company to its Google Business Profile: while unlinked, a search of
/// Google's businesses by name and the candidates to pick from; while linked, the place with
/// ways to open it on Google Maps and to remove the link. It keeps nothing: the owner hears of
/// a pick or a removal and tells the card the place it then links.
class GooglePlaceSelector : public QWidget {
    Q_OBJECT
public:
    using OnSelected
        = std::function<void(const QString &placeId, const std::optional<QString> &name)>;

    GooglePlaceSelector(state::Scope &scope, std::optional<QString> placeId,
        std::optional<QString> placeName, OnSelected onSelected, std::function<void()> onRemoved,
        const QString &initialSearch, QWidget *parent = nullptr);

    /// Shows the place the owner now links (none: the search again, with its text as left).
    void setLinkedPlace(std::optional<QString> placeId, std::optional<QString> placeName);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();
    QWidget *statusStrip();
    QWidget *searchArea();
    QWidget *candidateCard(const BusinessCandidate &candidate);
    void searchGooglePlace();
    void openGoogleMaps(const QString &placeId);
    void showSearchState();

    state::Scope &_scope;
    std::optional<QString> _placeId;
    std::optional<QString> _placeName;
    OnSelected _onSelected;
    std::function<void()> _onRemoved;
    QString _searchText;
    bool _searching = false;
    int _searchRun = 0;
    QList<BusinessCandidate> _candidates;
    QVBoxLayout *_layout;
    ui::TextField *_search = nullptr;
    ui::Button *_searchButton = nullptr;
};
