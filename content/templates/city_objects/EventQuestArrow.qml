import Orvale

QuestArrow { pin: "marker_pin_event"; icon: "icon_event_coin" }
