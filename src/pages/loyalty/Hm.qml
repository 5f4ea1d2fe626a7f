import QtQuick
import Theme

Sheet {
    title: "Home maintenance"

    Story {
        Illustration { name: "villas" }
        Passage {
            eyebrow: "Kovra Plus"
            heading: "A good pair of hands"
            text: "Repairs to the building are always ours and always free. This benefit is for everything else: the small jobs that make a house your own, done neatly by people who know how it was built."
        }
        Feature { icon: "handyman"; heading: "Fitting and fixing"; text: "Shelves, mirrors, curtain rails and flat-packed furniture." }
        Feature { icon: "format_paint"; heading: "Paint and patching"; text: "One wall or a whole room, and back to white when you leave." }
        Feature { icon: "lightbulb"; heading: "Lights and sockets"; text: "Pendants hung and dimmers fitted by a qualified electrician." }
    }
}
