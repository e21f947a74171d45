// The server's stand-in inside the program, for a build that names no server: nothing leaves the machine. An upload
// lands in the documents folder's Exports folder, which is then shown; the drawing-file calls are served from a
// folder in private storage; statistics lines are dropped. Every answer comes in a later event than its request.
#pragma once

#include "Platform/network/Web.h"

#include <memory>

class Stand_In_Web : public Web {
public:
    /// `reveal` shows a folder or opens a page; nothing is opened with no `store` address.
    explicit Stand_In_Web(Open_Url reveal, QUrl store = built_store_address());

    void send(const Web_Request& request, Web_Reply reply) override;
    void open_page(const QString& path) override;
    void open_store_page() override;
    void drop_replies() override { alive_ = std::make_shared<bool>(true); }

private:
    struct Answer;

    Answer answer(const Web_Request& request);
    Answer store_upload(const Web_Request& request);

    Open_Url reveal_;
    QUrl store_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true); ///< replaced when the replies are dropped
};
