import QtQuick

// The twelve benefits, in the order of the inner page's states.
QtObject {
    readonly property var all: [
        { name: "_hk", icon: "cleaning_services", title: "Housekeeping", offer: "20% off every visit",
          text: "Our own housekeepers come weekly, monthly or just before your guests do, and bring all that they need.",
          points: ["The same team each time", "Linen and ironing on request", "Book until 6 pm the day before"] },
        { name: "_fc", icon: "fitness_center", title: "Fitness club", offer: "Free for two adults",
          text: "Train or swim at any Kovra clubhouse, not only your own, from six in the morning until eleven at night.",
          points: ["Forty classes a week", "A first hour with a trainer", "Four guest passes a month"] },
        { name: "_cw", icon: "local_car_wash", title: "Car wash", offer: "Two washes a month",
          text: "Leave the car in its bay and find it clean in the morning. We wash by hand, with a single bucket of water.",
          points: ["No need to leave your keys", "Interior care at half price", "Bicycles are welcome too"] },
        { name: "_hm", icon: "handyman", title: "Home maintenance", offer: "Six hours a year included",
          text: "For the jobs that are yours and not the landlord's: shelves, curtain rails, and the wardrobe still in its box.",
          points: ["Evening and weekend visits", "Materials at cost", "Guaranteed for twelve months"] },
        { name: "_hc", icon: "medical_services", title: "Health care", offer: "A yearly check-up",
          text: "A nurse visits each community every week, and our partner clinics keep same-day appointments for members.",
          points: ["Home visits for the over-70s", "15% off dental and eye care", "Prescriptions brought to you"] },
        { name: "_tr", icon: "airport_shuttle", title: "Transport", offer: "A free daily shuttle",
          text: "Our electric shuttles link every community with the ferry, the market hall and the main schools.",
          points: ["Every 20 minutes at rush hour", "Airport rides at a fixed fare", "Child seats on request"] },
        { name: "_td", icon: "flight", title: "Travel desk", offer: "No booking fees",
          text: "Tell us where and when, and we arrange the rest. While you are away we keep an eye on your home.",
          points: ["Members' rates at 60 hotels", "Plants watered, post held", "A stocked fridge on your return"] },
        { name: "_sa", icon: "spa", title: "Spa and salon", offer: "25% off on weekdays",
          text: "An hour to yourself at the Harbour Walk spa, or a stylist who comes to your door before a big evening.",
          points: ["A treatment on your birthday", "Steam room and sauna included", "First choice of Saturday hours"] },
        { name: "_is", icon: "chair", title: "Interior styling", offer: "A free consultation",
          text: "One of our designers walks through your home with you and leaves a plan for colour, light and furniture.",
          points: ["Trade prices from our makers", "Repainting arranged for you", "Try a piece at home for a week"] },
        { name: "_em", icon: "celebration", title: "Events", offer: "The clubhouse, twice a year",
          text: "Hold a birthday, a reunion or a quiet dinner for twenty. We set the room and clear it afterwards.",
          points: ["Menus from local kitchens", "Sound and lighting included", "Parking for your guests"] },
        { name: "_ab", icon: "child_care", title: "Babysitting", offer: "The first evening is on us",
          text: "Trained, checked and kind: our sitters are people your children already know from the holiday club.",
          points: ["Certified in first aid", "Help with homework", "Available until 1 am"] },
        { name: "_ehm", icon: "support_agent", title: "Emergency help", offer: "With you in 45 minutes",
          text: "Locked out, flooded or in the dark? Members have a line of their own that is answered at any hour.",
          points: ["No call-out charge", "Locksmith, plumber, electrician", "A guest suite if you need one"] }
    ]
}
