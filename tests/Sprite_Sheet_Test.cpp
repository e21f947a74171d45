/*
 * Checks that the listed cells of the sprite sheet hold a picture, and that a cell filled at run
 * time reaches the screen through a Sprite in its tint and on whole device pixels. Both tests
 * judge a cell blank by comparing it with a fully transparent image of the same size and format.
 */
#include "Platform/display/Sprite_Sheet.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

bool is_empty(const QImage& image) {
    QImage nothing(image.size(), image.format());
    nothing.fill(Qt::transparent);
    return image == nothing;
}

std::vector<QRect> cells_in_use() {
    std::vector<QRect> cells{{240, 0, 96, 48},  {528, 0, 96, 48},   {624, 0, 132, 34},  {768, 0, 132, 34},
                             {1464, 0, 24, 24}, {1650, 0, 96, 48},  {1750, 0, 96, 48},  {96, 704, 96, 32},
                             {96, 736, 96, 32}, {128, 704, 32, 32}, {128, 736, 32, 32}, {256, 608, 128, 64}};
    for (int x : {48, 96, 144, 192, 336, 384, 432, 480})
        cells.emplace_back(x, 0, 48, 48);
    for (int x : {1056, 1152, 1248, 1344})
        cells.emplace_back(x, 0, 67, 42);
    // Each pair gives the first and the last x, both included, so {192, 192} is a single cell.
    for (auto [first, last] : {std::pair{0, 128}, {192, 192}, {256, 1216}, {1440, 1600}})
        for (int x = first; x <= last; x += 32)
            cells.emplace_back(x, 64, 32, 32);
    for (int y = 608; y <= 768; y += 32)
        cells.emplace_back(0, y, 96, 32);
    for (int y : {608, 640, 672})
        cells.emplace_back(192, y, 32, 32);
    return cells;
}

TEST(Sprite_Sheet, EveryCellInUseHoldsAPictureAndTheBlankOneNone) {
    Sprite_Sheet sheet;
    for (const QRect& cell : cells_in_use())
        EXPECT_FALSE(is_empty(sheet.cell(cell, 1))) << cell.x() << ", " << cell.y();
    EXPECT_TRUE(is_empty(sheet.cell({0, 0, 32, 32}, 1)));
}

TEST(Sprite_Sheet, AProvidedCellIsShownTintedAndSharpAtThePaintersDensity) {
    Sprite_Sheet sheet;
    const QRect cell(128, 96, 4, 4);
    // The cell has to start blank, or the pixels below could come from the sheet's own picture.
    ASSERT_TRUE(is_empty(sheet.cell(cell, 2)));
    sheet.provide(cell, [](QPainter& painter) { painter.fillRect(QRectF(0.5, 0, 0.5, 4), Qt::white); });

    Node root;
    Sprite sprite(cell);
    root.add_child(sprite);
    sprite.set_position({1.1, 0});
    sprite.set_tint({0, 1, 0});
    QImage screen(12, 8, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    root.render(painter);

    // At density 2 the bar fills the cell's second pixel column and x = 1.1 becomes 2.2. The
    // column thus falls at 3.2 and has to be drawn whole at 3, not spread over 3 and 4.
    for (int x = 0; x < screen.width(); ++x)
        EXPECT_EQ(screen.pixel(x, 4), x == 3 ? 0xFF00FF00 : 0xFF000000) << x;
}

} // namespace
