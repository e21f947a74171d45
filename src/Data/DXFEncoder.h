// Writes DXF text: single groups, and whole entities through calls that mirror drawing on the screen. Coordinates are
// drawing units with y growing downward, angles are degrees, and everything lies on layer 0. The text goes straight
// into the bytes of the file, in Windows-1252, and is counted as it grows.
#pragma once

#include "Data/Prefs.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <limits>

class DXFEncoder {
public:
    static constexpr qsizetype UNBOUNDED = std::numeric_limits<qsizetype>::max();

    /// Once the text passes `bound` bytes the encoder is `full`: it still takes what it is given, and whoever writes
    /// something whose length depends on its numbers stops there.
    explicit DXFEncoder(qsizetype bound = UNBOUNDED);

    /// `value` is ASCII without line breaks, as the fixed parts of the format are.
    DXFEncoder& group(int code, const char* value);
    /// A control character in `value` is written as a space, so that no value can break the pairing of lines, and a
    /// UTF-16 code unit that Windows-1252 lacks as `\U+` and its four uppercase hex digits: a character beyond the
    /// first plane as the two halves of its pair, which is how readers take them.
    DXFEncoder& group(int code, const QString& value);
    DXFEncoder& group(int code, double value);
    DXFEncoder& group(int code, int value);
    /// Group 1 of a TEXT: what the user typed, written as `group` writes it and so that readers show it as typed
    /// rather than take parts of it for their codes of symbols, control characters, formats or code points.
    DXFEncoder& text_value(const QString& text);
    /// Group 5, with a fresh handle.
    DXFEncoder& handle();
    /// The groups `x_code` and `x_code` + 10.
    DXFEncoder& point(int x_code, QPointF p);
    /// What most entities open with: the type, a fresh handle and the layer.
    DXFEncoder& entity(const char* type);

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
    /// The drawing's scale factor, by which `text` judges the width of a letter; 1 until it is set.
    void set_scale(int scale) { scale_ = scale; }
    /// One line of text, roughly centred on `centre`.
    void text(const QString& s, QPointF centre, double text_height = Prefs::DXF_TEXT_HEIGHT);

    /// Raw text, such as the fixed parts of a document, as it is.
    void append(QByteArrayView text) { bytes_.append(text); }
    bool full() const { return bytes_.size() > bound_; }
    const QByteArray& bytes() const { return bytes_; }
    QByteArray& bytes() { return bytes_; }

private:
    /// A point with its z, which is always zero.
    DXFEncoder& point_3d(int x_code, QPointF p);
    void code_line(int code);

    qsizetype bound_;
    int scale_ = 1;
    QPointF pen_;
    QByteArray bytes_;
};
