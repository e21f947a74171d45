// Writes down what a painter is asked to draw, with the state that each shape was drawn in, and draws it again
// with nothing in between: the bare cost of the same shapes, against which the display tree is measured.
#pragma once

#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>

#include <vector>

class Recorder : public QPaintEngine {
public:
    Recorder() : QPaintEngine(AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& state) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override;
    void drawTextItem(const QPointF& at, const QTextItem& item) override;

    /// Draws everything again, each shape in its own state.
    void replay(QPainter& painter) const;
    std::size_t shape_count() const { return shapes_.size(); }

private:
    struct State {
        QPen pen;
        QBrush brush;
        QTransform transform;
        double opacity = 1;
        QPainter::RenderHints hints;
        QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
        bool clipped = false;
        QPainterPath clip; ///< in device coordinates
    };
    struct Shape {
        explicit Shape(const State& state) : state(state) {}

        State state;
        QPainterPath path;
        QImage image;
        QRectF target, source;
        QString text;
        QFont font;
        QPointF at;
    };

    State state_;
    std::vector<Shape> shapes_;
};

/// A paint device of a given size that records into a `Recorder`.
class Recording_Device : public QPaintDevice {
public:
    explicit Recording_Device(QSize size) : size_(size) {}

    QPaintEngine* paintEngine() const override { return &recorder; }
    mutable Recorder recorder;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
};
