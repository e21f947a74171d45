// A plain line, and the base of every element: two end points, a stroke, a length label, and the operations by
// which elements are edited, stored and exported whatever their kind.
#pragma once

#include "Data/A_Point.h"
#include "Data/File_Limits.h"
#include "Data/Length_Label.h"
#include "Data/M_Point.h"

#include <QJsonObject>

class DXFEncoder;

class Line : public Element {
public:
    explicit Line(Drawing& drawing);

    /// Enters the element in its drawing, merges its ends where element snapping is on, draws and selects it.
    virtual void init(QPoint start, QPoint end);
    /// Derives the geometry from the end points and repaints. While they coincide, only carries what rides on it there.
    virtual void draw();
    void paint() override;
    virtual void redraw_hit_area();
    void draw_guides(Graphics& guides) const override;
    /// Takes the colours of the scheme in force, and hides a fading label.
    virtual void apply_scheme();

    void select() override;
    void de_select() override;
    void lock() override;
    void unlock() override;

    void nudge(QPoint step) override;
    void adjust_angle(double degrees, bool start = true, bool absolute = false) override;
    virtual void adjust_length(double new_length, bool start = true);
    virtual void flip();
    /// Called while the drawing still has the old scale factor; the drawing draws every element afterwards.
    virtual void rescale(int new_scale);

    /// Soft, so that undo can bring the element back.
    void delete_element();
    /// Shares its corners and carries its riders again, as before the delete, and takes its old place in the list:
    /// the order of the list is the order of the file, and of the hosts that a point is merged onto.
    void un_delete_element();
    bool is_deleted() const { return parent() == nullptr; }
    std::vector<Line*> elements_to_delete() override { return {this}; }

    void paint_label();
    /// Hides the label at once, unless it is always on.
    void length_label_off();

    virtual QJsonObject record() const;
    QString get_json_object() const;
    /// What the record asks of a file, as its reader counts it. Worked out again after the element was drawn.
    Cost file_cost() const;
    /// Takes what the reader counted in the record that the element was built from, `keys` of them, in place of
    /// writing the record again to count it: keys that the record left out may add to it, a few bytes each.
    void assume_file_cost(Cost read, qsizetype keys);
    /// Counts the record as it would be written, where its cost was only assumed.
    void count_file_cost() const;
    /// Of the icon that the record carries.
    virtual qsizetype icon_pixels() const { return 0; }
    /// What its record costs, and any picture that the record does not carry; nothing until it is set up.
    Cost held_cost() const override { return s ? file_cost() : Cost{}; }
    /// Whether writing the record must first store a picture or a recording.
    virtual bool has_unsaved_media() const { return false; }
    /// Stores that picture or recording, where there is one to store. False if it could not be written.
    virtual bool store_media() { return true; }
    /// Writes the block that `paint_dxf` inserts, where the element has one.
    virtual void block_dxf(DXFEncoder&) {}
    virtual void paint_dxf(DXFEncoder& dxf) const;
    static void arrowhead_block(DXFEncoder& dxf);

    /// For `Merge`: the end that is `from` becomes `to`.
    void replace_end(A_Point& from, A_Point& to);
    /// For `Merge`: the point that the element had at this end before any merge.
    A_Point& point_before_merge(const A_Point& end) const;

    Signal<> line_adjusted; ///< after every `draw`, through `announce_adjusted`

    A_Point* s = nullptr;
    A_Point* e = nullptr;
    QPointF c;            ///< the centre
    double angle_rad = 0; ///< `angle` in radians
    double length = 0;    ///< rounded
    int scale = 1;        ///< the drawing's scale factor when the element was made or last rescaled
    int line_width = 1;
    int wall_thickness = 1;
    bool has_s_arrow = false, has_e_arrow = false;
    Label_Status label_status = Label_Status::LABEL_FADE;
    /// Set by `draw` until the gesture ends; an element so marked catches no points.
    bool can_be_merged_with = false;
    M_Point m_points{*this};

protected:
    /// Makes the end points and enters the element in the drawing's list and in `layer`.
    void enter_drawing(Node& layer, QPointF start, QPointF end);
    /// Sets the type, also on both ends, and the name, then announces the element.
    void set_identity(Element_Type new_type, const QString& new_name);
    /// Advances the running element count and puts it behind the prefix.
    static QString numbered(const QString& prefix);
    /// A kind's share of `init`. It calls `set_identity`.
    virtual void type_init();
    virtual void type_delete_element() {}
    virtual void type_un_delete_element() {}
    virtual void on_point_move(A_Point&) { draw(); }

    void take_palette_arrows();
    /// Sets `angle` and `length` rounded, `angle_rad` and `c` exact. Answers false while the ends coincide.
    bool measure();
    /// Paints, takes the riders along and announces `line_adjusted`.
    void finish_draw();
    /// Forgets what the record was counted to cost, and announces `line_adjusted`.
    void announce_adjusted();

    Stroke stroke(Joints joints = Joints::bevel) const;
    /// Adds the arrowheads to the element's drawing.
    void paint_arrows();
    /// The straight stroke with its arrows and label, in place of what was drawn.
    void paint_segment(const Stroke& style);
    void set_hit_stroke(QPainterPath path, double width, double alpha = 0.5);
    /// A guide line that reaches ten lengths beyond each end of `segment`.
    static void draw_guide_along(Graphics& guides, QLineF segment);
    virtual double label_length() const { return length; }

    /// Where the label's top stands across the element; `upright` is the unturned label of a leftward element.
    virtual double label_top(double height, bool upright) const;

    void write_dxf_arrows(DXFEncoder& dxf) const;
    void paint_dxf_label(DXFEncoder& dxf) const;
    static void write_dxf_segment(DXFEncoder& dxf, QPointF from, QPointF to);
    static void write_dxf_circle(DXFEncoder& dxf, QPointF centre, double radius);
    /// A quadratic curve as a polyline; `z` is the text of its z values.
    static void write_dxf_curve(DXFEncoder& dxf, QPointF from, QPointF control, QPointF to, const char* z);

private:
    friend class A_Point; // which tells the element that an end moved

    /// What a delete took apart, so that undoing the delete can join it again.
    struct Parted {
        struct Corner {
            A_Point* point; ///< the shared one
            std::vector<std::pair<Line*, A_Point * Line::*>> ends;
        };
        struct Ride {
            M_Point::Rider end; ///< of this element
            Line* host;
        };
        std::vector<Corner> corners;
        std::vector<M_Point::Rider> riders;
        std::vector<Ride> rides; ///< of its own ends on others
    };

    /// What the record was counted to cost, in 16 bytes: one record's figures lie far below 2^32, and one beyond is
    /// kept as 2^32 - 1, which is beyond every limit all the same. A record is always one.
    struct Counted_Cost {
        std::uint32_t values = 0, bytes = 0, pixels = 0;
        enum class Kind : std::uint8_t { none, counted, assumed } kind = Kind::none;
    };

    void join_what_the_delete_parted();
    void set_locked(bool locked);
    double arrow_scale() const { return 1 + 0.3 * line_width; }
    QString label_text() const;
    void keep_file_cost(const Cost& cost, Counted_Cost::Kind kind) const;

    A_Point *s_own_ = nullptr, *e_own_ = nullptr; ///< the points that the element made
    Node* layer_ = nullptr;
    std::size_t index_ = 0;                      ///< the place in the drawing's list at the last delete
    Parted parted_;                              ///< by the last delete
    std::unique_ptr<Length_Label> length_label_; ///< only while it shows
    mutable Counted_Cost file_cost_;             ///< until the element is drawn again
};
