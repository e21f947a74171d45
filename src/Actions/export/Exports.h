// Sends the current drawing away: as a PNG, a PDF or DXF to the user's e-mail address through the upload service,
// or as a picture into the picture library. One per run, which keeps the upload boundary of the run.
#pragma once

#include "Data/Prefs.h"
#include "Platform/Clock.h"

#include <functional>
#include <memory>

class Exports {
public:
    static inline Exports* exports = nullptr;

    /// What follows the e-mail box: the current drawing is quick-saved, then sent in the chosen format. Each export
    /// shows "Exporting..." at once and does its work at the clock's next tick, once the screen shows the notice.
    void export_drawing(const QString& email);
    /// The page in the light scheme, on white, without the page frame; the screen stays as it was.
    void export_png(const QString& email);
    void export_pdf(const QString& email);
    void export_dxf(const QString& email);
    /// The page as the screen shows it, frame and scheme included. Nothing is saved or sent.
    void save_to_picture_library();

    /// Drawn at the first upload of the run; every later one uses it too.
    const QByteArray& boundary();

    Exports();

private:
    /// Shows the notice, then runs `work` once it is on the screen; a later export replaces one still waiting.
    void after_notice(std::function<void()> work);
    void send_page(const QString& email, Export_Format format);
    void send_dxf(const QString& email);
    void upload(QByteArray file, const QString& email, Export_Format format);

    Handle<Exports> handle_{exports, this};
    QByteArray boundary_;
    Timer next_tick_{1ms, 1}; ///< the shortest wait the clock has
    std::function<void()> waiting_;
    /// A reply that arrives after the run has ended finds this gone, and does nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

/// Sends one usage line for this install. Nothing is shown, retried or kept, whatever comes back.
void log_stats(const QString& line);
