import Orvale

EventFailed { script: "EventFortressFailedPopup" }
