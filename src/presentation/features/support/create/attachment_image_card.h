#pragma once

#include "data/models/messaging/pending_attachment.h"

#include <QWidget>

class QLabel;
class RemoveAttachmentMark;

/// A picture waiting to be sent with a new ticket: the picture cut to fill its frame, a mark
/// that removes it, a mark that says it zooms, and its name below. A click opens its preview.
class AttachmentImageCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 110;
    static constexpr int kPictureHeight = 80;

    AttachmentImageCard(const PendingAttachment &attachment, QWidget *parent = nullptr);

    [[nodiscard]] QLabel *nameLabel() const { return _name; }
    [[nodiscard]] RemoveAttachmentMark *removeMark() const { return _remove; }
    /// False when the bytes are no picture: a broken-picture mark stands in its place.
    [[nodiscard]] bool showsPicture() const { return !_picture.isNull(); }

signals:
    void removeRequested();
    void previewRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage _picture;
    QLabel *_name;
    RemoveAttachmentMark *_remove;
};
