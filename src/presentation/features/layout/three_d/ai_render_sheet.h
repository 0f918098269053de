#pragma once

#include "data/models/layout/ai_rendering.h"
#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/drawing/orbit_camera.h"

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class LinearProgress;
class NetworkPicture;
class TextField;
} // namespace ui

enum class AiRenderStyle { photo, lifestyle };

/// What a photo render starts from: the kitchen, the view it was seen from and the style.
struct AiRenderRequest {
    QString projectId;
    layout::LayoutDocument doc;
    layout::OrbitCamera camera;
    AiRenderStyle style = AiRenderStyle::photo;
    QHash<QString, layout::BoxSpec> specs;
};

/// The text a request sends as `style`; none for the plain photoreal render.
std::optional<QString> aiRenderStyleText(AiRenderStyle style);

/// The field's text without its blanks; none when nothing is left.
std::optional<QString> aiRenderWish(const QString &text);

/// The outlined button that opens the render sheet of `style`.
ui::Button *aiRenderButton(AiRenderStyle style, QWidget *parent);

/// A photo-like picture of the kitchen made by the backend from a snapshot of the 3D view and
/// the user's wishes, then shown to the client when the user shares it.
class AiRenderSheet : public QWidget {
    Q_OBJECT
public:
    enum class Phase { idle, busy, done, failed };

    AiRenderSheet(state::Scope &scope, AiRenderRequest request, QWidget *parent = nullptr);
    ~AiRenderSheet() override;

    [[nodiscard]] Phase phase() const { return _phase; }
    [[nodiscard]] const std::optional<AiRendering> &result() const { return _result; }
    [[nodiscard]] bool isShared() const { return _shared; }
    /// The PNG snapshot of the 3D view, made on first use.
    const QByteArray &snapshot();

signals:
    void closeRequested();

private:
    QCoro::Task<> create();
    QCoro::Task<> share();
    ui::TextField *wishField(const QString &label, const QString &hint, const QString &name);
    void refresh();

    state::Scope &_scope;
    AiRenderRequest _request;
    std::optional<QByteArray> _snapshot;
    Phase _phase = Phase::idle;
    std::optional<AiRendering> _result;
    std::optional<QString> _error;
    bool _sharing = false;
    bool _shared = false;

    QWidget *_picture;
    ui::NetworkPicture *_photo;
    ui::LinearProgress *_progress;
    QLabel *_working;
    QLabel *_doneText;
    QLabel *_errorText;
    ui::TextField *_countertop;
    ui::TextField *_floor;
    ui::TextField *_walls;
    ui::Button *_create;
    ui::Button *_retry;
    ui::Button *_share;
};

/// Opens the render sheet over `context`.
AiRenderSheet *showAiRenderSheet(QWidget *context, state::Scope &scope, AiRenderRequest request);
