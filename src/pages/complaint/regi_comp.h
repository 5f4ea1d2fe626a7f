#pragma once

#include "pages/Form.h"
#include "pages/Page.h"
#include "pages/complaint/PhotoAttachment.h"

namespace kovra {

/// The page on which a complaint is registered: five texts and, if the user likes, a photo.
class regi_comp : public Page {
public:
    regi_comp(Services& app, QQuickItem* parent);

    /// True once the complaint has arrived and the user has answered the alert.
    bool postCompleted = false;

    /// Disposes the fields and empties the photo's status.
    void cleartxt();

private:
    /// The five fields.
    static FormLayout loadStageTxt();
    void sendandCler();
    /// The requests of one Send, the photo's upload first; none if that cannot start.
    std::optional<std::vector<Request>> readMediaData() const;
    void someAnswerFunction();

    Form form{app, root(), loadStageTxt()};
    PhotoAttachment photo{app, child("img_status")};
};

} // namespace kovra
