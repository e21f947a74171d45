/*
 * Turns the paint engine's callbacks into a list of shapes that can be painted again. Qt reports
 * state changes through `updateState`, which keeps a running state, and each draw call appends a
 * shape holding its own copy of it. `replay` walks the list in drawing order and sets the whole
 * state for each shape, so no shape relies on the one before it.
 */
#include "Recorder.h"

#include <QPainter>
#include <QPixmap>
#include <QTextItem>

void Recorder::updateState(const QPaintEngineState& state) {
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyPen)
        state_.pen = state.pen();
    if (dirty & DirtyBrush)
        state_.brush = state.brush();
    if (dirty & DirtyTransform)
        state_.transform = state.transform();
    if (dirty & DirtyOpacity)
        state_.opacity = state.opacity();
    if (dirty & DirtyHints)
        state_.hints = state.renderHints();
    if (dirty & DirtyCompositionMode)
        state_.composition = state.compositionMode();
    if (dirty & (DirtyClipPath | DirtyClipRegion)) {
        QPainterPath clip;
        // Mapped by the transform in force now, so later transforms leave the clip where it is: a
        // clip from x 0 to 100 set under a shift of 10 is kept as 10 to 110.
        if (dirty & DirtyClipPath)
            clip = state.transform().map(state.clipPath());
        else
            clip.addRegion(state.transform().map(state.clipRegion()));
        switch (state.clipOperation()) {
        case Qt::NoClip:
            state_.clipped = false;
            break;
        case Qt::ReplaceClip:
            state_.clipped = true, state_.clip = clip;
            break;
        case Qt::IntersectClip:
            // While nothing is clipped, `clip` may still hold an old path, so the new one is taken
            // alone. Otherwise 0 to 100 met by 50 to 150 leaves 50 to 100.
            state_.clip = state_.clipped ? state_.clip.intersected(clip) : clip;
            state_.clipped = true;
            break;
        }
    }
    if (dirty & DirtyClipEnabled)
        state_.clipped = state.isClipEnabled() && state_.clipped;
}

void Recorder::drawPath(const QPainterPath& path) {
    Shape& shape = shapes_.emplace_back(state_);
    shape.path = path;
}

void Recorder::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
    QPainterPath path;
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
    // `addPolygon` leaves the outline open; without this the pen would miss the edge from the last
    // point back to the first.
    if (mode != PolylineMode)
        path.closeSubpath();
    Shape& shape = shapes_.emplace_back(state_);
    shape.path = path;
    // An open line is never filled. Only the shape's copy loses its brush, so the running state
    // still has it for the next shape.
    if (mode == PolylineMode)
        shape.state.brush = Qt::NoBrush;
}

void Recorder::drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) {
    drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
}

void Recorder::drawImage(const QRectF& target, const QImage& image, const QRectF& source, Qt::ImageConversionFlags) {
    Shape& shape = shapes_.emplace_back(state_);
    shape.image = image;
    shape.target = target;
    shape.source = source;
}

void Recorder::drawTextItem(const QPointF& at, const QTextItem& item) {
    Shape& shape = shapes_.emplace_back(state_);
    shape.text = item.text();
    shape.font = item.font();
    shape.at = at;
}

void Recorder::replay(QPainter& painter) const {
    for (const Shape& shape : shapes_) {
        const State& state = shape.state;
        // The clip is already in device coordinates, and `setClipPath` maps by the current
        // transform, so the shape's own transform must wait until after it or would apply twice.
        painter.resetTransform();
        if (state.clipped)
            painter.setClipPath(state.clip);
        else
            painter.setClipping(false);
        painter.setTransform(state.transform);
        painter.setRenderHints(state.hints);
        painter.setCompositionMode(state.composition);
        painter.setOpacity(state.opacity);
        painter.setPen(state.pen);
        painter.setBrush(state.brush);
        // No tag tells the kinds apart: the filled field does, and a path is what remains.
        if (!shape.image.isNull()) {
            painter.drawImage(shape.target, shape.image, shape.source);
        } else if (!shape.text.isNull()) {
            painter.setFont(shape.font);
            painter.drawText(shape.at, shape.text);
        } else {
            painter.drawPath(shape.path);
        }
    }
}

int Recording_Device::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    // The ratio of 1 again, in the fixed-point scale Qt divides by.
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}
