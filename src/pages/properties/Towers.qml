import QtQuick
import Theme

FullScreen {
    Story {
        Illustration { name: "towers"; height: 260 }
        Passage {
            eyebrow: "Harbour Walk"
            heading: "The Kovra Towers"
            text: "Three towers stand where the old quay meets the park, each turned a few degrees from its neighbour so that every living room looks out on water. A garden on the fourth floor joins them, with a lap pool, a reading room and a café."
        }
        Figures { figures: [["3", "towers"], ["612", "apartments"], ["42", "floors"]] }
        Feature { icon: "wb_twilight"; heading: "Aurora"; text: "28 floors of studios and one-bedroom homes, facing the sunrise over the marina." }
        Feature { icon: "wb_sunny"; heading: "Meridian"; text: "The tallest of the three. Family homes of two to four bedrooms, with deep balconies." }
        Feature { icon: "nights_stay"; heading: "Vesper"; text: "Serviced residences and six penthouses, with the evening light and the park below." }
        Illustration { name: "marina" }
        Passage {
            eyebrow: "Living here"
            heading: "Everything within five minutes"
            text: "The ferry, the market hall and two schools are a short walk away. Downstairs there is a concierge at all hours, covered parking with charging points, and a workshop for bicycles. To arrange a viewing, choose Contact on the wheel."
        }
    }
}
