// Writes DXF text: single groups, and whole entities through calls that mirror drawing on the screen. Coordinates are
// drawing units with y growing downward, angles are degrees, and everything lies on layer 0.
#pragma once

#include "Data/Prefs.h"

#include <QRectF>
#include <QString>

class DXFEncoder {
public:
    /// `scale` is the drawing's scale factor, by which `text` judges the width of a letter.
    explicit DXFEncoder(int scale = 1) : scale_(scale) {}

    /// A control character in `value` is written as a space, so that no value can break the pairing of lines, and a
    /// character that Windows-1252 lacks as `\U+` and its code point in uppercase hex, four digits at least.
    DXFEncoder& group(int code, const QString& value);
    DXFEncoder& group(int code, double value);
    /// Group 5, with a fresh handle.
    DXFEncoder& handle();
    /// The groups `x_code` and `x_code` + 10.
    DXFEncoder& point(int x_code, QPointF p);
    /// What most entities open with: the type, a fresh handle and the layer.
    DXFEncoder& entity(const QString& type);

    /// Opens a block under a fresh name, and returns that name.
    QString block();
    void end_block();

    void line(QPointF from, QPointF to);
    void arc(QPointF centre, double radius, double start, double end);
    void moveTo(QPointF to) { pen_ = to; }
    void lineTo(QPointF to);
    /// A quarter circle from the pen to `anchor` that rounds the corner at `control`.
    void curveTo(QPointF control, QPointF anchor);
    void drawRect(const QRectF& box);
    void drawCircle(QPointF centre, double radius);
    void drawEllipse(const QRectF& box);
    void drawRoundRect(const QRectF& box, double radius);
    /// One line of text, roughly centred on `centre`.
    void text(const QString& s, QPointF centre, double text_height = Prefs::DXF_TEXT_HEIGHT);

    QString get_string() const { return st_; }
    /// Windows-1252, which readers take a file that names no code page to be in; `text` holds only its characters,
    /// as `group` writes them, and ASCII stays as it is.
    static QByteArray windows_1252(const QString& text);

private:
    /// A point with its z, which is always zero.
    DXFEncoder& point_3d(int x_code, QPointF p);

    int scale_;
    QPointF pen_;
    QString st_;
};
