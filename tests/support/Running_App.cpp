/*
 * Runs the application inside a test and turns a user's gestures into stage input. Every run
 * passes through launch, which replaces the previous application, picks the server and attaches
 * the recorders for notes and feedback; restart then adds the size notices that complete the
 * start. Gestures are built from press, move and release, which share the last pointer position.
 * Text is looked up in the live node tree, so a test acts on what is visible at that moment.
 */
#include "support/Running_App.h"

#include "Platform/Numbers.h"

#include <ranges>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QPointF& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

namespace {

// Searches depth first, last child before first and children before the node itself, so of two
// equal texts the one on top wins. An invisible node rules out everything beneath it.
Text_Node* find_text_in(Node& node, const QString& text) {
    if (!node.visible())
        return nullptr;
    const auto children = node.children();
    for (Node* child : children | std::views::reverse)
        if (Text_Node* found = find_text_in(*child, text))
            return found;
    auto* text_node = dynamic_cast<Text_Node*>(&node);
    return text_node && text_node->text() == text ? text_node : nullptr;
}

} // namespace

void Running_App::restart(const Device& device, QSize size) {
    launch(device);
    stage().resize(size);
    // The start waits for a second size notice; after only one it would hang until three seconds
    // had passed on the clock.
    stage().resize(size);
    Clock::clock->end_event();
}

void Running_App::launch(const Device& device) {
    // Emptied before the new application exists, so that requests it sends while being built are
    // kept.
    web.calls.clear();
    Web& server = stand_in_ ? static_cast<Web&>(*stand_in_) : web;
    velbrim_.emplace(Environment{device, locations(), sound_output_, server, devices});
    sounds.clear();
    notes.clear();
    feedback.clear();
    app().note.listen([this](const QString& text) { notes << text; });
    app().feedback.listen([this](const QString& text) { feedback = text; });
}

void Running_App::use_stand_in(const QUrl& store) {
    stand_in_.reset();
    stand_in_.emplace(
        [this](const QUrl& url) {
            if (desktop_opens)
                opened << url;
            return desktop_opens;
        },
        store);
    // The server is chosen in launch, so the running application would otherwise keep the one it
    // was given.
    restart();
}

Files::Locations Running_App::locations() const {
    return {folder_.filePath("documents"), folder_.filePath("storage"), folder_.filePath("pictures")};
}

void Running_App::press(QPointF at) {
    stage().pointer_press(pointer_ = at);
}

void Running_App::move(QPointF to) {
    stage().pointer_move(pointer_ = to);
}

void Running_App::release() {
    release(pointer_);
}

void Running_App::release(QPointF at) {
    stage().pointer_release(pointer_ = at);
}

void Running_App::tap(QPointF at) {
    press(at);
    release();
}

void Running_App::tap(const Node& node) {
    tap(centre_of(node));
}

void Running_App::tap_text(const QString& text) {
    const Text_Node* node = find_text(text);
    // A failed assertion leaves only this helper; the calling test is marked as failed but carries
    // on.
    ASSERT_TRUE(node) << "not shown: " << text.toStdString();
    tap(*node);
}

void Running_App::double_tap(QPointF at) {
    tap(at);
    tap(at);
    // The double-click notice follows two whole taps, the same order that the window gives for
    // mouse and finger.
    stage().pointer_double_click(at);
}

void Running_App::drag(QPointF from, QPointF to) {
    press(from);
    move((from + to) / 2);
    move(to);
    release();
}

void Running_App::wait(Milliseconds time) {
    Clock::clock->advance(time);
}

QPointF Running_App::centre_of(const Node& node) {
    // Bounds are in the node's own coordinates, so they are converted before use as a pointer
    // position.
    return node.to_stage(node.bounds().center());
}

Text_Node* Running_App::find_text(const QString& text) {
    return find_text_in(stage(), text);
}

Color Running_App::pixel(QPointF at) {
    // The mask keeps the low 24 bits, so an expected colour is written without alpha.
    return stage().snapshot().pixel(cut(at)) & 0xFFFFFF;
}

void Running_App::screenshot(const QString& path) {
    EXPECT_TRUE(stage().snapshot().save(path));
}
