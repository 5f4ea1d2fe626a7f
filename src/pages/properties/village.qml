import QtQuick
import Theme

Sheet {
    title: "Kovra Village"

    Story {
        Illustration { name: "villas" }
        Passage {
            eyebrow: "Where we began"
            heading: "Lanes made for walking"
            text: "Kovra Village grew around our first courtyard. Cars stay at its edge, so the lanes belong to children, bicycles and the jacaranda trees that the first residents planted."
        }
        Figures { figures: [["240", "houses"], ["9", "courtyards"], ["1,100", "trees"]] }
        Feature { icon: "pool"; heading: "The clubhouse"; text: "Two pools, a tennis court and a long table for Friday suppers." }
        Feature { icon: "local_florist"; heading: "The kitchen garden"; text: "A plot for any household that wants one, with tools and advice." }
    }
}
