// The GET calls to the maker's server: the drawing files it still keeps for this install, and the usage statistics.
// A failed file call tells the user; a statistics call never does, whatever becomes of it.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Remote_File_Operations {
public:
    /// The one client through which every statistics line goes.
    static inline Remote_File_Operations* statistics = nullptr;

    static constexpr auto RESOLUTION_ERROR = "RESOLUTION_ERROR";
    static constexpr auto APP_STARTED = "APP_STARTED";
    static constexpr auto RATE_PANEL_SHOWN = "RATE_PANEL_SHOWN";
    static constexpr auto RATE_PANEL_ACCEPTED = "RATE_PANEL_ACCEPTED";
    static constexpr auto RATE_PANEL_REJECTED = "RATE_PANEL_REJECTED";
    static constexpr auto PNG_EXPORT = "PNG_EXPORT";
    static constexpr auto PDF_EXPORT = "PDF_EXPORT";
    static constexpr auto DXF_EXPORT = "DXF_EXPORT";

    /// Asks for the names of the server's files. `listed` gets them only if the reply is a list of the known form.
    void get_files(std::function<void(const QStringList& names)> listed) const;
    /// Opens the file as a new drawing of that very name when it arrives.
    void remote_load(const QString& file) const;
    /// `answered` runs once the server has answered, whatever it did.
    void remote_delete(const QString& file, std::function<void()> answered) const;
    void remote_rename(const QString& old_name, const QString& new_name, std::function<void()> answered) const;

    void log_stats(const QString& uid, const QString& line) const;
};
