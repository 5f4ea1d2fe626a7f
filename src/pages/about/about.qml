import QtQuick
import Theme

Sheet {
    title: "About us"

    Story {
        Illustration { name: "skyline" }
        Passage {
            eyebrow: "Since 1994"
            heading: "We build places to belong"
            text: "Kovra began with one courtyard of twelve houses and a simple promise: whoever builds a home should stay to look after it. We still own and manage everything we have built, so the people who drew your front door are the ones who answer when you knock on ours."
        }
        Figures { figures: [["4,200", "homes"], ["31", "communities"], ["92%", "renew each year"]] }
        Passage {
            eyebrow: "What we do"
            heading: "From first sketch to daily care"
            text: "Our architects, gardeners, engineers and concierges work under one roof. That is why our streets have shade where people walk, our lifts are serviced before they ask for it, and a dripping tap is usually mended on the day you mention it."
        }
        Illustration { name: "villas" }
        Feature { icon: "verified"; heading: "Built to last"; text: "Stone, timber and good proportions, chosen to look better in thirty years." }
        Feature { icon: "eco"; heading: "Light on the land"; text: "Solar roofs, native planting and recycled water in every new community." }
        Feature { icon: "groups"; heading: "Close at hand"; text: "A resident manager in every community, and someone awake at any hour." }
        Passage {
            eyebrow: "Visit us"
            heading: "The kettle is on"
            text: "You will find us at 1 Harbour Walk, Monday to Saturday from 8 am to 6 pm. No appointment is needed."
        }
    }
}
