#pragma once

#include "pages/Reader.h"
#include "protocol/Records.h"

namespace kovra {

/// The detail of one classified ad. Its owner binds `_back`.
class classi_shwMore : public Reader {
public:
    classi_shwMore(Services& app, QQuickItem* parent, const Ad& ad) : Reader(app, "classi_shwMore", parent) {
        setTexts(ad.title, ad.description, ad.date);
        setText(child("_phone"), ad.phone);
        setText(child("_mail"), ad.email);
    }
};

} // namespace kovra
