#pragma once

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/drawing/orbit_camera.h"
#include "ui/buttons/button.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <qcoro/qcorofwd.h>

#include <functional>
#include <optional>

namespace state {
class Container;
}

namespace ui {
class CircularProgress;
}

// What the presentation is drawn from at the moment of the press.
struct PresentationDrawing {
    layout::LayoutDocument doc;
    QHash<QString, layout::BoxSpec> specs;
    layout::OrbitCamera camera;
};

// The picture at an address, none when it cannot be had; replaced in tests.
using PresentationImageFetch = std::function<QCoro::Task<std::optional<QByteArray>>(QString url)>;
// Where the finished document goes: by default the PDF preview.
using PresentationDelivery
    = std::function<QCoro::Task<>(QWidget *context, QByteArray bytes, QString fileName)>;

// Makes the client presentation PDF of the project: asks the backend for its company, client,
// selections and photos, draws the plan and elevations, fetches the pictures and shows it.
class PresentationPdfButton : public ui::Button {
    Q_OBJECT
public:
    PresentationPdfButton(state::Container &scope, QString projectId,
        std::function<std::optional<PresentationDrawing>()> drawing, QWidget *parent = nullptr);

    void setImageFetch(PresentationImageFetch fetch) { _fetch = std::move(fetch); }
    void setDelivery(PresentationDelivery deliver) { _deliver = std::move(deliver); }
    [[nodiscard]] bool busy() const { return _busy; }

    // A GET of a picture with a 30 s time-out, http and https only; the company's own stored
    // files (the logo, the project's photos) with the session of `scope`.
    static QCoro::Task<std::optional<QByteArray>> download(state::Container &scope, QString url);

private:
    void make();
    void setBusy(bool busy);

    state::Container &_scope;
    QString _projectId;
    std::function<std::optional<PresentationDrawing>()> _drawing;
    PresentationImageFetch _fetch;
    PresentationDelivery _deliver;
    ui::CircularProgress *_spinner;
    bool _busy = false;
};
