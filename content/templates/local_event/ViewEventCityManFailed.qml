import Orvale

EventFailed { script: "EventCityManFailedPopup" }
