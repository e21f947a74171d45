// A node that shows lines of text in the interface font, inside a margin of 2 on every side.
#pragma once

#include "Platform/display/Node.h"

#include <QFont>

enum class Align { left, center, right };

/// The part of the spare width that lies to the left.
constexpr double left_share(Align align) {
    return align == Align::left ? 0 : align == Align::center ? 0.5 : 1;
}

struct Text_Format {
    double size = 13; ///< pixels
    Color color = 0x000000;
    double letter_spacing = 0;
    Align align = Align::left; ///< of the lines among each other

    bool operator==(const Text_Format&) const = default;
};

/// The interface font in that size and letter spacing.
QFont interface_font(const Text_Format& format);

class Text_Node : public Node {
public:
    /// `anchor` is the edge of the text that stands at the node's x, whatever the text. Takes no pointer input.
    explicit Text_Node(Text_Format format = {}, Align anchor = Align::left);
    ~Text_Node() override;

    /// Line feeds and carriage returns break lines; a tab moves on to the next tab stop.
    const QString& text() const { return text_; }
    void set_text(const QString& text);
    const Text_Format& font_format() const { return format_; }
    void set_font_format(const Text_Format& format);
    void set_color(Color color);

    /// Margins included. The text is laid out when it is first measured or painted.
    double width() const;
    double height() const;
    /// The text's own extent, without the margins.
    QSizeF text_size() const;

protected:
    QRectF content_bounds() const override;
    void paint_content(QPainter& painter, Tint tint) const override;

private:
    struct Layout;
    const Layout& layout() const;

    QString text_;
    Text_Format format_;
    Align anchor_;
    mutable std::unique_ptr<Layout> layout_;
};
