#pragma once

#include "display/Scroller.h"
#include "pages/View.h"

namespace kovra {

/// One text at length, under a heading and a date: `_bd` scrolls within the height of `msk`.
class Reader : public View {
protected:
    using View::View;

    /// Shows another text, from its top.
    void setTexts(const QString& heading, const QString& body, const QString& date) {
        setText(child("_header"), heading);
        setText(child("_cnts"), body);
        setText(child("_date"), date);
        scroller.rewind();
    }

private:
    Scroller scroller{display, child("_bd"), child("msk")->height(), child("_body")};
};

} // namespace kovra
